#pragma once
// The first step of every property writer of the components: a value equal to the stored one
// changes nothing and repaints nothing.

namespace qs {

// Stores `value` unless it equals `stored`; true when it was stored.
template <typename T>
bool storeChanged(T &stored, const T &value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

}  // namespace qs
