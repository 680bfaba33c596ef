#pragma once
// The editor's side of the fuzz targets: its temp folders in the work folder and a block store of
// their own for every input, as the program has when it opens a file.
#include <functional>

#include "editor/files/OpenSaveClass.h"
#include "editor/store/document/FileMemoClass.h"

namespace qvfuzz {

// Makes a fresh instance folder and block store, runs Body, then drops both. Body's messages are
// checked never to name a file of the instance folder.
void WithEditorStore(const std::function<void()>& body);

// Loads a file into a new document through Load (one of OpenSaveClass's loaders) inside
// WithEditorStore and reads every sample back. Sets LastAccepted to the loader's answer; a loader
// that answers true must leave a document with samples in a format the editor keeps.
void LoadIntoDocument(
    const std::function<bool(editor::files::OpenSaveClass&, editor::store::FileMemoClass&)>& load);

}  // namespace qvfuzz
