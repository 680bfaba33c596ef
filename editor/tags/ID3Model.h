#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/tags/MP3ID3v1.h"
#include "editor/tags/MP3ID3v2.h"
#include "platform/service/Service.h"

namespace editor::tags {

// One genre list of the tag editor: entries of a name and a genre number, the empty entry
// (255) first and the others in alphabetical order without regard to case, at most one selected,
// and the list's current text.
class GenreList {
 public:
  struct Entry {
    std::string Text;
    uint8_t Code = 255;
  };
  // Adds an entry at its sorted place (an entry whose text is already listed is not added twice).
  void Add(const std::string& text, uint8_t code);
  const std::vector<Entry>& Entries() const { return entries_; }
  // -1 when none is selected.
  int32_t Selected() const { return selected_; }
  // Selects entry Index (its text becomes the current text); -1 selects none.
  void Select(int32_t index);
  // The first entry whose text equals Text without regard to case, or -1.
  int32_t Find(const std::string& text) const;
  const std::string& Text() const { return text_; }
  // Sets the current text; the entry with that text becomes selected, none when no entry has it
  // or the text is empty.
  void SetText(const std::string& text);
  // The selected entry's code; 255 when none is selected.
  uint8_t SelectedCode() const;

 private:
  std::vector<Entry> entries_;
  int32_t selected_ = -1;
  std::string text_;
};

// The tag editor's state and rules (its window is ID3Frm): the recorded path, both tag objects,
// the sixteen text boxes, both genre lists and both use states. Open reads the tags into them;
// Ok writes version 1, then version 2. The use states only enable and disable the fields.
class ID3Model {
 public:
  // The text boxes, version 1 first.
  enum Box {
    txtArtist, txtTitle, txtAlbum, txtYear, txtComment,
    txtArtistV2, txtTitleV2, txtAlbumV2, txtYearV2, txtCommentV2, txtTrack,
    txtOriginalArtist, txtComposer, txtCopyright, txtEncodedBy, txtLinkTo,
    kBoxCount
  };
  struct BoxInfo {
    const char* Name;   // the box's object name
    const char* Label;  // the label on its left
    int32_t MaxLength;  // characters accepted while typing; 0 for no limit
    int32_t Group;      // 1 or 2
  };
  static const BoxInfo& Info(Box box);

  static constexpr const char* kCaption = "ID3 Tags (File Properties):";
  static constexpr const char* kUseV1 = "Use ID3 v1 Tag Information";
  static constexpr const char* kUseV2 = "Use  ID3 v2 Tag Information";

  // Records the file to work on; nothing is read yet.
  void LoadFile(const std::string& path) { path_ = path; }
  const std::string& RecordedPath() const { return path_; }

  // Opening: fresh tag objects, both use states on, both genre lists filled, both tags read into
  // the boxes. False when reading failed; the failure has been shown and the window is to close
  // without writing.
  bool Open();
  // OK: settles both genres, writes version 1, then version 2. False when a write failed: its
  // description has been shown and the window stays open (a failed version 1 write leaves
  // version 2 unwritten).
  bool Ok();

  std::array<std::string, kBoxCount> Texts;
  GenreList cboGenre, cboGenreV2;
  // A genre picked in a box: entry Index of the list becomes selected and sets its text.
  void ChooseGenre(GenreList& list, int32_t index) { list.Select(index); }

  int32_t Check1 = 1, Check2 = 1;
  // Whether box Box is enabled by its group's use state.
  bool Enabled(Box box) const { return (Info(box).Group == 1 ? Check1 : Check2) != 0; }

  cMP3ID3v1& Tag1() { return *tag1_; }
  cMP3ID3v2& Tag2() { return *tag2_; }

 private:
  void FillGenreLists();
  void ShowTags();
  void SaveTags();

  std::string path_;
  std::unique_ptr<cMP3ID3v1> tag1_ = std::make_unique<cMP3ID3v1>();
  std::unique_ptr<cMP3ID3v2> tag2_ = std::make_unique<cMP3ID3v2>();
};

// Shows the tag editor modally over a model whose path is recorded; returns when it closes.
class TagEditorPresenter {
 public:
  virtual ~TagEditorPresenter() = default;
  virtual void ShowModal(ID3Model& model) = 0;
  // Without a window: closed at once, as by Cancel.
  static std::unique_ptr<TagEditorPresenter> MakeDefault();
};
using TagEditorPresenters = platform::ui::Service<TagEditorPresenter>;

// The File Properties command's use of the tag editor: a fresh model for Path, shown modally,
// then discarded.
void ShowTagEditor(const std::string& path);

}  // namespace editor::tags
