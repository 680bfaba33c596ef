#pragma once

namespace editor::effects {

// Binds the effect commands to their menu items: the Volume menu's "Change .." items
// "Volume_Change_Mnu(0)" and "(11)" to "(17)", "Volume_FadeIn_Mnu", "Volume_FadeOut_Mnu",
// "Volume_Silence_Mnu", "Volume_Maximize_Mnu", "Volume_DynComp_Mnu", the "Simple Compress/Expand"
// items "Volume_SimpComp_Mnu(0)", "(11)" to "(17)" and "(21)", the Generate menu's
// "Generate_Silence_Mnu" and "Generate_InstSilen_Mnu", the Transform menu's "Wave_Invert_Mnu", "Wave_Reverse_Mnu",
// "Wave_MoveUpDown_Mnu", "Wave_MoveFoBk_Mnu", "Interchange_Mnu" and "ChannelMixMnu", and the Effects menu's
// "Reverb_Mnu", "DeleteSilence_Mnu", "EffectPitchMnu", "EffectTimeStretchMnu" and the noise items
// "EffectNoisReduMnu(0)" and "(1)".
//
// Also "Equalize_Mnu(0)" and "(1)", "Echo_Mnu", "Generate_Sine_Mnu", "Generate_Noise_Mnu" and
// "Modulate_Mnu", each of these five commands also under its command name ("EqualizeCommand(0)",
// "EchoCommand", ...); the Generate menu's "Draw_Mnu(1)" "Draw (with mouse)" and "Draw_Mnu(2)"
// "Draw Done", also as "DrawModeCommand(1)" and "(2)".
void BindEffectCommands();

}  // namespace editor::effects
