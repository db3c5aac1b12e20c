#pragma once

namespace engine {
class ScriptRunner;
}

namespace app {

// The script state `menu`, null outside the menu scene: `money`, `currentTruck` (the
// store's "CurrentTruck"), `stand` (the ID of the model on the stand, null for none),
// `currentPlayer` (the store's "CurrentPlayer"), `driver` (the character standing by the
// truck, null for none) and `driverName` (the name the driver switcher shows),
// the settings as the widgets show them (`AI`, `showMirror`, `newAccel`, `camDistance`,
// `sensibility`, and `control`: the scheme whose picture is tinted, -1 for none), and
// `shop`, the truck shop's panel once opened: the truck `shown`, `owned`, `price` (null
// when owned), the button's `caption` and whether it is `enabled`.
void addMenuState(engine::ScriptRunner& runner);

}  // namespace app
