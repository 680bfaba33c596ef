/*
 * Connects names of menu items and commands to the functions that carry them out, and turns a menu
 * choice into a mode number. Several names can lead to one call: both silence items run
 * VolumeCommand(21), and the equalizer, echo, sine, noise, modulate and drawing commands are bound
 * under a menu name and a command name. No effect runs while binding; the functions are handed
 * over to be called later.
 */
#include "editor/effects/EffectCommands.h"

#include <string>

#include "editor/core/CommandActions.h"
#include "editor/effects/DrawModeCommand.h"
#include "editor/effects/DynamicCompressCommand.h"
#include "editor/effects/MaximizeCommand.h"
#include "editor/effects/NoiseFilterCommand.h"
#include "editor/effects/PitchShiftCommand.h"
#include "editor/effects/TimeStretchCommand.h"
#include "editor/effects/StretchCommand.h"
#include "editor/effects/SpaceCommands.h"
#include "editor/effects/TimeCommands.h"
#include "editor/effects/TransformCommands.h"
#include "editor/effects/FilterCommands.h"
#include "editor/effects/VolumeCommand.h"

namespace editor::effects {

void BindEffectCommands() {
  using editor::core::BindAction;
  // Each lambda copies its mode, because the loop variable is gone by the time the action runs.
  // Volume_Change_Mnu(13) calls VolumeCommand(13), which is the 120% row in the command table.
  // Give a mode added here a row there too, as FindCommand throws for a mode without one.
  for (int32_t mode : {0, 11, 12, 13, 14, 15, 16, 17})
    BindAction("Volume_Change_Mnu(" + std::to_string(mode) + ")", [mode] { VolumeCommand(mode); });
  BindAction("Volume_FadeOut_Mnu", [] { VolumeCommand(4); });
  BindAction("Volume_FadeIn_Mnu", [] { VolumeCommand(5); });
  BindAction("Volume_Silence_Mnu", [] { VolumeCommand(21); });
  BindAction("Generate_Silence_Mnu", [] { VolumeCommand(21); });
  BindAction("Wave_Invert_Mnu", InvertCommand);
  BindAction("Wave_Reverse_Mnu", ReverseCommand);
  BindAction("Wave_MoveUpDown_Mnu", MoveUpDownCommand);
  BindAction("Interchange_Mnu", InterchangeCommand);
  // Mode 21 is the 100% row of the command table, which the Volume_Change_Mnu loop has no item
  // for; mode 3, Maximize, is bound under its own name below.
  for (int32_t mode : {0, 11, 12, 13, 14, 15, 16, 17, 21})
    BindAction("Volume_SimpComp_Mnu(" + std::to_string(mode) + ")", [mode] { MaximizeCommand(mode); });
  BindAction("Volume_Maximize_Mnu", [] { MaximizeCommand(3); });
  BindAction("ChannelMixMnu", ChannelMixCommand);
  // Both items share one function: mode 0 has the Stretch row in the command table and mode 1 the
  // Change Speed row.
  BindAction("EffectStretchShrink", [] { StretchCommand(0); });
  BindAction("EffectChangeSpeedMnu", [] { StretchCommand(1); });
  BindAction("Reverb_Mnu", ReverbCommand);
  BindAction("DeleteSilence_Mnu", DeleteSilenceCommand);
  BindAction("Generate_InstSilen_Mnu", InsertSilenceCommand);
  BindAction("Wave_MoveFoBk_Mnu", MoveForwardBackCommand);
  BindAction("Volume_DynComp_Mnu", DynamicCompressCommand);
  BindAction("EffectPitchMnu", PitchShiftCommand);
  BindAction("EffectTimeStretchMnu", TimeStretchCommand);
  // Mode 0 has the Define Noise row, with no undo name and no disk check, and mode 1 the Noise
  // Filter row.
  BindAction("EffectNoisReduMnu(0)", [] { NoiseFilterCommand(0); });
  BindAction("EffectNoisReduMnu(1)", [] { NoiseFilterCommand(1); });
  // The filter bank, echo and tone commands, by menu item and by command name.
  for (int32_t mode : {0, 1}) {
    // Mode 0 has the Equalize row and mode 1 the Band Pass Filter row.
    BindAction("Equalize_Mnu(" + std::to_string(mode) + ")", [mode] { EqualizeCommand(mode); });
    BindAction("EqualizeCommand(" + std::to_string(mode) + ")", [mode] { EqualizeCommand(mode); });
  }
  BindAction("Echo_Mnu", [] { EchoCommand(); });
  BindAction("EchoCommand", [] { EchoCommand(); });
  BindAction("Generate_Sine_Mnu", [] { GenerateSineCommand(); });
  BindAction("GenerateSineCommand", [] { GenerateSineCommand(); });
  BindAction("Generate_Noise_Mnu", [] { GenerateNoiseCommand(); });
  BindAction("GenerateNoiseCommand", [] { GenerateNoiseCommand(); });
  BindAction("Modulate_Mnu", [] { ModulateCommand(); });
  BindAction("ModulateCommand", [] { ModulateCommand(); });
  // Pen drawing on and off, by menu item and by command name.
  for (int32_t mode : {1, 2}) {
    BindAction("Draw_Mnu(" + std::to_string(mode) + ")", [mode] { DrawModeCommand(mode); });
    BindAction("DrawModeCommand(" + std::to_string(mode) + ")", [mode] { DrawModeCommand(mode); });
  }
}

}  // namespace editor::effects
