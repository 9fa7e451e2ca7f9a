#pragma once
// Leaving the program: the exit and logout buttons' actions.

namespace shell {

void exit_button_action();
void logout_button_action();

}  // namespace shell
