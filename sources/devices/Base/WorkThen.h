#pragma once
// The usual shape of a device's use: the user works for a while, then the device changes,
// unless it has been removed meanwhile. Users that cannot work change nothing.
#include <functional>
#include <memory>

#include "sources/characters/Base/Character.h"
#include "sources/characters/Base/Worker.h"

namespace tiptoe {

// Returns false when the user cannot work (nothing was started).
template <class Device>
bool workThen(const std::shared_ptr<Character>& user, Device& device, double ms, std::function<void(Device&)> then) {
  Worker* worker = user ? user->worker() : nullptr;
  if (!worker) return false;
  std::weak_ptr<Device> weak = std::static_pointer_cast<Device>(device.shared_from_this());
  worker->doSth(
      [weak, then = std::move(then)] {
        auto d = weak.lock();
        if (d && !d->removed()) then(*d);
      },
      ms);
  return true;
}

}  // namespace tiptoe
