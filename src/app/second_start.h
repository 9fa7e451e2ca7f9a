#pragma once
// A second start of the Shell by the same user brings the running one to the front: the running
// Shell listens on a local socket of its own in the user's runtime directory (owner-only), next to
// its single-instance mutex.

namespace shell {

// The running Shell's side: from now on a second start restores, raises and activates its main window.
// False when the socket cannot be made (a second start then only shows its message).
bool listen_for_second_start();
// The running Shell gives its place up (it ends, or starts again after a logout): the socket is gone
// before a new Shell can listen on it, so that this one's end never takes the new one's socket away.
void stop_listening_for_second_start();
// The second start's side: asks the running Shell to come to the front. False when none answered.
bool bring_running_instance_to_front();

}  // namespace shell
