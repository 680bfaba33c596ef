#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace editor::store {
class FileMemoClass;
}

namespace editor::files {

using editor::store::FileMemoClass;

// The AU encoding the next AU save writes without asking: 0 ask, 1 μ-law, 2 8-bit linear,
// 3 16-bit linear. One value for the whole program.
extern int32_t AuSaveEncoding;

// What a whole-file MP3 save came to: Cancelled when the parameter dialog was cancelled, Failed
// after a failure message; neither leaves the file counted as saved.
enum class Mp3Save { Written, Cancelled, Failed };

// The editor's audio-file loaders and writers over a document and the process-wide block store
// (editor::store::Store()). Make one per operation; its only state is the block size taken from
// MemoryBudget when it is made. Loaders return true when the document now holds the file;
// writers return true when the file is complete at its path. Every member shows its own messages
// and traps its own errors. Positions count from 1; WorkChn 0 writes all channels, 1 the left,
// 2 the right (a mono document always writes its one channel).
class OpenSaveClass {
 public:
  OpenSaveClass();
  int32_t BlockSize() const { return blockSize_; }

  bool FileWriteAuSnd(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileWriteRaw(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileWriteWave(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileWriteAuSndPart(FileMemoClass& FilMemOb, int32_t SavFromPos, int32_t SavToPos,
                          int32_t WorkChn, const std::string& FileName1);
  bool FileLoadWave(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileLoadAuSnd(FileMemoClass& FilMemOb, const std::string& FileName1);
  bool FileLoadRaw(FileMemoClass& FilMemOb, const std::string& FileName1);
  void FileWriteWaveOld(FileMemoClass&, const std::string&) {}  // kept for its callers; does nothing
  bool FileWriteWavePart(FileMemoClass& FilMemOb, int32_t SavFromPos, int32_t SavToPos,
                         int32_t WorkChn, const std::string& FileName1);
  bool FileWriteRawPart(FileMemoClass& FilMemOb, int32_t SavFromPos, int32_t SavToPos,
                        int32_t WorkChn, const std::string& FileName1);

  // MP3: decoded by madlldlib.so into an intermediate WAV file in InstanceTempFolder, which is
  // then read in place (the decoder fills the bar to 0.85, the WAV loader the rest).
  bool FileLoadMp3(FileMemoClass& FilMemOb, const std::string& FileName1);
  // The whole document through AppLameEncoder; the caller sets ProgressShare (the encoder's part
  // of the bar). blnUsePrevPrm lets remembered parameters that fit the document's rate be used
  // without the dialog. FrontTag (an opened file's version 2 tag, as its bytes) goes in front of
  // the new stream. The target changes only when the MP3 file is complete.
  Mp3Save FileWriteMp3(FileMemoClass& FilMemOb, const std::string& FileName1, bool blnUsePrevPrm,
                       const std::string& FrontTag = {});
  // A range through the command-line encoder (the dialog always opens); true when the target was
  // written. A failed encoder leaves the target as it was.
  bool FileWriteMp3Part(FileMemoClass& FilMemOb, int32_t SavFromPos, int32_t SavToPos,
                        int32_t WorkChn, const std::string& FileName1);
  // Encodes an existing WAV file with the command-line encoder, then deletes the WAV file.
  bool ConvertWaveFileToMp3File(const std::string& WavFileName1, const std::string& Mp3FileName1,
                                bool blnUsePrevPrm);

  // The path of command-line encoder WhichEncoder (1 MP3, 2 WMA), asking through EncChoseAppFrm
  // when the stored one is missing; empty when none is available.
  std::string FindEncoderExe(int32_t WhichEncoder);
  // Bit rate and stereo mode from the settings, or from Mp3ParamFrm when UsePrevious is false or
  // the remembered rate does not fit Rate. False when the dialog was cancelled; confirming it
  // stores both settings and sets Confirmed.
  bool AskMp3Params(int32_t rate, bool usePrevious, int32_t& bitRate, int32_t& stereoMode,
                    bool& confirmed);

  // WMA: the profile window (WmaProfileModel, remembered for the run) chooses the bit rate; the
  // document goes as an intermediate WAV file to Wav2WmaDll.so, which replaces the target only
  // with a complete file. False when cancelled or failed (failures are shown).
  bool FileWriteWma(FileMemoClass& FilMemOb, const std::string& FileName1, bool blnUsePrevPrm);
  // The WMA bit rate (bits per second) through WmaParamFrm, from and to the setting Wma/BitRate;
  // false when cancelled. Nothing in the editor asks it yet.
  bool AskWmaParams(int32_t rate, int32_t channels, int32_t& bitRate);
  // The conversion FileWriteWma calls: profile row, intermediate and target as 16-bit codes; 1
  // when the target is complete. Defaults to Wav2WmaDll.so; tests replace it.
  static std::function<int32_t(int32_t row, const std::u16string& wav, const std::u16string& wma)> WmaConvert;

  // Whether a whole-file MP3 save may put a new file at Target (its folder is writable). Tests
  // replace it.
  static std::function<bool(const std::string& target)> TargetReplaceable;

 private:
  int32_t blockSize_;
};

}  // namespace editor::files
