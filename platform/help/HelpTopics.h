#pragma once
#include <cstdint>

// Help topic numbers of the editor's windows. A window whose design gives it a number keeps it;
// the others are numbered from 900 up. Every number here has its page
// resources/help/QuilvatoneAudioEditor/<number>.html.
namespace platform::help {

inline constexpr int32_t kTopicMp3Encoding = 350;  // MP3 parameters and the MP3 encoder's location
inline constexpr int32_t kTopicWmaEncoder = 360;   // the WMA encoder's location
inline constexpr int32_t kTopicSelConfFrm = 900;   // Confirm Selection
inline constexpr int32_t kTopicUndoClearFrm = 901;  // Clear Undo Data
inline constexpr int32_t kTopicBokMrkChosFrm = 320;  // Adding New Bookmarks (loaded into a list)
inline constexpr int32_t kTopicBokMrkEdtFrm = 310;   // the bookmark editor
inline constexpr int32_t kTopicBokMrkFrm = 330;      // the bookmark manager and chooser
inline constexpr int32_t kTopicBokMrkSavFrm = 340;   // saving bookmarked parts
inline constexpr int32_t kTopicFileNewFrm = 910;     // Create New Wave File
inline constexpr int32_t kTopicLoadRawFrm = 911;     // Raw file format
inline constexpr int32_t kTopicBatchFileListFrm = 920;  // Batch processing: the file list
inline constexpr int32_t kTopicBatchConvFrm = 921;      // Batch processing: the conversion target
inline constexpr int32_t kTopicWmaProfileFrm = 930;  // WMA export profiles
inline constexpr int32_t kTopicWmaParamFrm = 931;    // WMA bit rates
inline constexpr int32_t kTopicEchoFrm = 540;        // Echo
inline constexpr int32_t kTopicReverbFrm = 580;      // Reverb
inline constexpr int32_t kTopicTimePitchFrm = 590;   // Time stretch and pitch shift (F1 only)
inline constexpr int32_t kTopicDynCompFrm = 710;     // Dynamic compress / expand
inline constexpr int32_t kTopicOptionsFrm = 940;     // Options
inline constexpr int32_t kTopicEntDurFrm = 941;      // Entering a length or position (F1)
inline constexpr int32_t kTopicEntStEndFrm = 942;    // Entering the start and end of the selection
inline constexpr int32_t kTopicEffectEntry = 100;    // Entering effect values (frequency entry until set, mono)
inline constexpr int32_t kTopicCompMonoFrm = kTopicEffectEntry;  // Convert to Mono (F1 only)
inline constexpr int32_t kTopicChangeSpeed = 520;   // Change speed (tempo)
inline constexpr int32_t kTopicDelSilenFrm = 530;   // Delete silence / low volume
inline constexpr int32_t kTopicModulate = 560;      // Modulate
inline constexpr int32_t kTopicStretch = 590;       // Stretch / shrink (shares the time-stretch page)
inline constexpr int32_t kTopicLapFrm = 620;        // Lap (cut and overlap)
inline constexpr int32_t kTopicInstSilenFrm = 640;  // Insert silence
inline constexpr int32_t kTopicSine = 650;          // Generate sine
inline constexpr int32_t kTopicChnMixFrm = 730;     // Channel mix
inline constexpr int32_t kTopicRecdDx9Frm = 830;     // the recording window
inline constexpr int32_t kTopicRecdFrm = 943;        // the older recording window (below DirectX 9)
inline constexpr int32_t kTopicEqualizerFrm = 550;   // Equalizer
inline constexpr int32_t kTopicBandPassFrm = 510;    // Band pass / stop filter
inline constexpr int32_t kTopicMixerVolFrm = 945;    // Volume Controls
inline constexpr int32_t kTopicFaq = 250;            // How to ..? (FAQ), the Help menu
inline constexpr int32_t kTopicFeatures = 1020;      // Program features, the Help menu
inline constexpr int32_t kTopicLicense = 1040;       // End Users License Agreement, the Help menu

// The composer's windows; pages in resources/help/QuilvatonePimbComposer/.
inline constexpr int32_t kTopicComposerMainFrm = 960;  // the song window
inline constexpr int32_t kTopicComposerOpenSong = 230;  // the song list, opening a song
inline constexpr int32_t kTopicComposerSaveSong = 400;  // the song list, saving and exporting a song
inline constexpr int32_t kTopicComposerSongTitleFrm = 970;  // the song's title and creator
inline constexpr int32_t kTopicComposerTuneNameFrm = 971;   // a tune's name and creator
inline constexpr int32_t kTopicComposerAboutFrm = 972;      // the About box
inline constexpr int32_t kTopicComposerQuestions = 973;     // questions and answers (the About box's question link)
inline constexpr int32_t kTopicComposerMailSong = 974;      // mailing a song
inline constexpr int32_t kTopicComposerBeatWindow = 980;    // the beat chooser
inline constexpr int32_t kTopicComposerTuneFrm2 = 981;      // the tune window
inline constexpr int32_t kTopicComposerRecdFrm = 990;       // the child recorder
inline constexpr int32_t kTopicComposerDemoFrm = 991;       // the tutorial
inline constexpr int32_t kTopicComposerAudioEditFrm = 992;  // the audio-track editor
inline constexpr int32_t kTopicComposerTuneSelFrm = 998;    // the older tune selector
inline constexpr int32_t kTopicComposerTuneEditFrm = 999;   // the older tune editor

}  // namespace platform::help
