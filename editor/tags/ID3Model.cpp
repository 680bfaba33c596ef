/*
 * Holds the tag editor's data and moves it between the tag objects and the boxes. ShowTagEditor
 * records a path and hands the model to the presenter; Open then fills the genre lists and reads
 * both tags, and Ok writes them back. A ProjectError raised on the way is shown by Open or Ok and
 * becomes false.
 */
#include "editor/tags/ID3Model.h"

#include <algorithm>
#include <cctype>

#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"

namespace editor::tags {
namespace {

// Compares character by character without regard to case: below zero when A comes first.
int CompareNoCase(const std::string& a, const std::string& b) {
  // Equal beginnings are settled by length: "Rock" against "Rock 'n'Roll" gives 4 - 12 = -8, so
  // the shorter text comes first.
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// The rows must stay in the order of the Box enum, because Info uses the enum value as the index.
const std::array<ID3Model::BoxInfo, ID3Model::kBoxCount> kBoxes = {{
    {"txtArtist", "Artist:", 30, 1},
    {"txtTitle", "Title:", 30, 1},
    {"txtAlbum", "Album:", 30, 1},
    {"txtYear", "Year:", 4, 1},
    {"txtComment", "Comment:", 30, 1},
    {"txtArtistV2", "Artist:", 0, 2},
    {"txtTitleV2", "Title:", 0, 2},
    {"txtAlbumV2", "Album:", 0, 2},
    {"txtYearV2", "Year:", 4, 2},
    {"txtCommentV2", "Comment:", 0, 2},
    {"txtTrack", "Track:", 4, 2},
    {"txtOriginalArtist", "Org. Art.:", 0, 2},
    {"txtComposer", "Composer:", 0, 2},
    {"txtCopyright", "Copyright:", 0, 2},
    {"txtEncodedBy", "Encoded:", 0, 2},
    {"txtLinkTo", "Link To:", 0, 2},
}};

class CancellingPresenter final : public TagEditorPresenter {
 public:
  void ShowModal(ID3Model&) override {}
};

}  // namespace

void GenreList::Add(const std::string& text, uint8_t code) {
  // Find ignores case, so of two names that differ only in case the first one added stays, with
  // its code.
  if (Find(text) >= 0) return;
  auto at = entries_.begin();
  if (!text.empty()) {
    at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
      return !e.Text.empty() && CompareNoCase(text, e.Text) < 0;
    });
  }
  const auto index = static_cast<int32_t>(at - entries_.begin());
  entries_.insert(at, Entry{text, code});
  // An insertion at or before the selected entry pushes it down: with 3 selected, a new entry at 2
  // makes the selection 4. With none selected, -1 is below any index and stays.
  if (selected_ >= index) ++selected_;
}

void GenreList::Select(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(entries_.size())) {
    // Only the selection is cleared; the current text stays as it was.
    selected_ = -1;
    return;
  }
  selected_ = index;
  text_ = entries_[static_cast<size_t>(index)].Text;
}

int32_t GenreList::Find(const std::string& text) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (CompareNoCase(entries_[i].Text, text) == 0) return static_cast<int32_t>(i);
  return -1;
}

// The match here is exact, unlike Find: "rock" leaves nothing selected although "Rock" is listed.
// SaveTags makes up for that with Find.
void GenreList::SetText(const std::string& text) {
  text_ = text;
  selected_ = -1;
  if (text.empty()) return;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].Text == text) {
      selected_ = static_cast<int32_t>(i);
      break;
    }
}

uint8_t GenreList::SelectedCode() const {
  return selected_ < 0 ? 255 : entries_[static_cast<size_t>(selected_)].Code;
}

const ID3Model::BoxInfo& ID3Model::Info(Box box) { return kBoxes[static_cast<size_t>(box)]; }

bool ID3Model::Open() {
  tag1_ = std::make_unique<cMP3ID3v1>();
  tag2_ = std::make_unique<cMP3ID3v2>();
  Check1 = Check2 = 1;
  cboGenre = GenreList();
  cboGenreV2 = GenreList();
  Texts = {};
  // The lists must be filled before ShowTags, which selects entries in them.
  FillGenreLists();
  try {
    ShowTags();
    return true;
  } catch (const qv::ProjectError& e) {
    platform::ui::MsgBox("Could not load file '" + path_ + "'\r\n\r\n" + e.Description(), platform::ui::MsgButtons::Ok,
                         platform::ui::MsgIcon::Information);
    return false;
  }
}

void ID3Model::FillGenreLists() {
  // The empty entry ends up at index 0, and ShowTags and SaveTags rely on that when they call
  // Select(0).
  cboGenre.Add("", 255);
  cboGenreV2.Add("", 255);
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int code = 0; code <= 255; ++code) {
    const std::string name = tag1_->GenreName(static_cast<uint8_t>(code));
    if (name.empty()) continue;
    cboGenre.Add(name, static_cast<uint8_t>(code));
    cboGenreV2.Add(name, static_cast<uint8_t>(code));
  }
}

void ID3Model::ShowTags() {
  cMP3ID3v1& v1 = *tag1_;
  v1.MP3File(path_);
  Texts[txtArtist] = v1.Artist();
  Texts[txtTitle] = v1.Title();
  Texts[txtAlbum] = v1.Album();
  const std::string name = v1.GenreName(v1.Genre());
  // A number without a name selects the empty entry, whose code is 255.
  cboGenre.Select(name.empty() ? 0 : cboGenre.Find(name));
  Texts[txtYear] = v1.Year();
  Texts[txtComment] = v1.Comment();

  cMP3ID3v2& v2 = *tag2_;
  v2.MP3File(path_);
  Texts[txtArtistV2] = v2.Artist();
  Texts[txtTitleV2] = v2.Title();
  Texts[txtAlbumV2] = v2.Album();
  // The version 2 box opens on the version 1 tag's genre.
  cboGenreV2.SetText(v2.GenreName(v1.Genre()));
  Texts[txtYearV2] = v2.Year();
  Texts[txtCommentV2] = v2.Comment();
  Texts[txtTrack] = v2.Track();
  Texts[txtOriginalArtist] = v2.OriginalArtist();
  Texts[txtComposer] = v2.Composer();
  Texts[txtCopyright] = v2.Copyright();
  Texts[txtEncodedBy] = v2.EncodedBy();
  Texts[txtLinkTo] = v2.LinkTo();
}

bool ID3Model::Ok() {
  try {
    SaveTags();
    return true;
  } catch (const qv::ProjectError& e) {
    platform::ui::MsgBox(e.Description());
    return false;
  }
}

void ID3Model::SaveTags() {
  // Version 1 can store only a number, so the text must settle on a list entry; text that matches
  // none falls back to the empty entry and code 255.
  if (cboGenre.Text().empty()) {
    cboGenre.Select(0);
  } else {
    const int32_t match = cboGenre.Find(cboGenre.Text());
    cboGenre.Select(match < 0 ? 0 : match);
  }
  if (!cboGenreV2.Text().empty()) {
    const int32_t match = cboGenreV2.Find(cboGenreV2.Text());
    // A match also takes the list's spelling, "rock" becoming "Rock". Text without a match is kept
    // and goes out through OtherGenreName.
    if (match >= 0) cboGenreV2.Select(match);
  }

  cMP3ID3v1& v1 = *tag1_;
  v1.Artist(Texts[txtArtist]);
  v1.Title(Texts[txtTitle]);
  v1.Album(Texts[txtAlbum]);
  v1.Year(Texts[txtYear]);
  v1.Comment(Texts[txtComment]);
  v1.Genre(cboGenre.SelectedCode());
  v1.Update();

  cMP3ID3v2& v2 = *tag2_;
  v2.Artist(Texts[txtArtistV2]);
  v2.Title(Texts[txtTitleV2]);
  v2.Album(Texts[txtAlbumV2]);
  v2.Year(Texts[txtYearV2]);
  v2.Comment(Texts[txtCommentV2]);
  if (cboGenreV2.Selected() >= 0) v2.Genre(cboGenreV2.SelectedCode());
  v2.OtherGenreName(cboGenreV2.Text());
  v2.Track(Texts[txtTrack]);
  v2.OriginalArtist(Texts[txtOriginalArtist]);
  v2.Composer(Texts[txtComposer]);
  v2.Copyright(Texts[txtCopyright]);
  v2.EncodedBy(Texts[txtEncodedBy]);
  v2.LinkTo(Texts[txtLinkTo]);
  v2.Update();
}

std::unique_ptr<TagEditorPresenter> TagEditorPresenter::MakeDefault() {
  return std::make_unique<CancellingPresenter>();
}

void ShowTagEditor(const std::string& path) {
  // The model lives on this stack frame, so a presenter must be done with it when ShowModal
  // returns.
  ID3Model model;
  model.LoadFile(path);
  TagEditorPresenters::Get().ShowModal(model);
}

}  // namespace editor::tags
