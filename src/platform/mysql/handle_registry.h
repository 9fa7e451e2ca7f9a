#pragma once
// Integer handles (> 0) for objects the platform owns. A handle is never reused, so a freed or unknown
// handle finds nothing and is refused instead of reaching another object.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::mysql {

template <typename T>
class HandleRegistry {
public:
    int32_t add(std::unique_ptr<T> object) {
        if (object == nullptr || next_handle_ == INT32_MAX) return 0;
        const int32_t handle = next_handle_++;
        objects_.emplace(handle, std::move(object));
        return handle;
    }

    // The object behind the handle, or nullptr.
    T* find(int32_t handle) const {
        const auto it = objects_.find(handle);
        return it == objects_.end() ? nullptr : it->second.get();
    }

    bool remove(int32_t handle) { return objects_.erase(handle) > 0; }

private:
    std::unordered_map<int32_t, std::unique_ptr<T>> objects_;
    int32_t next_handle_ = 1;
};

}  // namespace platform::mysql
