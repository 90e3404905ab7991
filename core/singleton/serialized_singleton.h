#pragma once

#include "core/singleton/singleton.h"

namespace Norvale::Core::Runtime::Singleton {

// The singleton base for managers whose fields need the serialising component
// base. Our field registry already stores every declared field, so that base
// adds nothing here and this one registers, looks up and initialises exactly
// like Singleton<T>, in the same per-class slot.
template <class T>
class SerializedSingleton : public Singleton<T> {
protected:
    SerializedSingleton() = default;
    // Copies the manager's fields; the copy registers itself when it wakes.
    SerializedSingleton(const SerializedSingleton& other) = default;
};

}  // namespace Norvale::Core::Runtime::Singleton
