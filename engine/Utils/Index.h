#pragma once

#include <iterator>

namespace ofx::lumarq {

template <typename List>
bool isIndexOf(int index, const List& list) {
    return index >= 0 && index < std::ssize(list);
}

/// The next of count indices, wrapping round. From -1, which stands for none, it is the first.
inline int nextIndex(int index, int count) {
    return index + 1 < count ? index + 1 : 0;
}

/// The previous of count indices, wrapping round. From -1 it is the last.
inline int prevIndex(int index, int count) {
    return index > 0 ? index - 1 : count - 1;
}

} // namespace ofx::lumarq
