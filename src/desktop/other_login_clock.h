#pragma once

namespace shell {

// Tick of 时钟1: while K, P and V are all held, shows the address of the account's other login.
void on_other_login_clock_tick();
void connect_other_login_clock();

}  // namespace shell
