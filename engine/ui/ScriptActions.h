#pragma once
// The script actions a player's fingers and keys stand for. Each acts through Input, so
// the widget hears it from the next frame's UiSystem exactly as it would a finger, and
// waits for that frame before the script goes on:
//   click OBJ            press and lift at the widget's centre
//   press OBJ            put a finger down on it and keep it there
//   release OBJ          lift the finger `press` put down
//   drag OBJ DX DY       move the held finger by DX, DY reference pixels (y up); on a
//                        widget not held: press, move, lift
//   slider OBJ VALUE     press the slider where VALUE lies and lift; it reads VALUE
//   toggle OBJ on|off    click it unless it already is so
//   type OBJ TEXT        click the field, type TEXT in place of its text, confirm
//   touch begin|move|end ID X Y   finger ID at X, Y reference pixels (origin bottom-left)
//   key NAME down|up     NAME as SDL names keys: W, Space, Escape, Left
//   pad BUTTON down|up   a game controller's button (A, B, X, Y, Start, LeftShoulder,
//                        DpadLeft...); the first pad line plugs one in
//   pad AXIS VALUE       a stick (LeftX, LeftY: -1 to 1, y up) or trigger (LeftTrigger,
//                        RightTrigger: 0 to 1) held there
//   pad unplug           the controller goes
//   screenshot FILE      the next frame drawn, as a PNG; needs a window
// Their words are checked before the script's first line runs. A widget that does not
// exist, or is on no canvas, fails the script when its line is reached. A hidden widget is
// not there for a finger: the action does nothing (and says so in the log). A disabled
// one is pressed like any other and ignores it, as it would a player. The state key
// `focus` names the widget the controller's focus is on, or is null.
namespace engine {

class ScriptRunner;
class World;

void addWidgetCommands(ScriptRunner& runner, World& world);

}  // namespace engine
