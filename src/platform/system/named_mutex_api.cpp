// The mutex calls of the plug-in SDK over platform/system/named_mutex.h. Names arrive as GBK.
#include <orvanta_sdk.h>

#include "platform/system/named_mutex.h"
#include "platform/text/gbk.h"

extern "C" {

// Access rights and inheritance have no meaning here: any caller of this user may test the mutex.
int32_t OpenMutexA(uint32_t /*desired_access*/, int32_t /*inherit_handle*/, const char* name) {
    return platform::open_named_mutex(platform::from_gbk(name));
}

// The lock is taken whatever `initial_owner` says: a mutex is only ever created here to be held.
int32_t CreateMutexA(void* /*security_attributes*/, int32_t /*initial_owner*/, const char* name) {
    return platform::create_named_mutex(platform::from_gbk(name));
}

int32_t CloseHandle(int32_t handle) { return platform::close_mutex_handle(handle) ? 1 : 0; }

}  // extern "C"
