#pragma once

#include <algorithm>
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

/// Listeners run in rising order of priority. At this one, the default, they run after the application.
inline constexpr int OF_EVENT_ORDER_AFTER_APP = 200;

/// Shared by an event and its subscriber, so that either may go first.
struct Subscription {
    std::atomic<bool> active{true};
};

/// A synchronous notification. Listeners may be added and removed during delivery and from any thread:
/// a removed one is not called again, an added one hears the next notification.
template <typename... Payload>
class ofEvent {
public:
    /// Replaces an earlier subscription of the same method of the same object.
    template <typename Object, typename Method>
    std::shared_ptr<Subscription> add(Object* object, Method method, int priority) {
        auto added = std::make_shared<Listener>();
        added->object = object;
        added->method = method;
        added->priority = priority;
        added->call = std::bind_front(method, object);

        const std::scoped_lock lock(mutex);
        auto list = listenersWithout(object, method);
        list->insert(std::ranges::find_if(*list, [&](const auto& other) { return other->priority > priority; }), added);
        listeners = std::move(list);
        return added;
    }

    template <typename Object, typename Method>
    void remove(Object* object, Method method) {
        const std::scoped_lock lock(mutex);
        listeners = listenersWithout(object, method);
    }

    void notify(const Payload&... payload) const {
        const auto list = snapshot();
        for (const auto& listener : *list) {
            if (listener->active) listener->call(payload...);
        }
    }

private:
    struct Listener : Subscription {
        const void* object = nullptr;
        std::any method;
        int priority = 0;
        std::function<void(const Payload&...)> call;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<const List> snapshot() const {
        const std::scoped_lock lock(mutex);
        return listeners;
    }

    /// Ends the given subscription and returns a new list of those still active.
    template <typename Method>
    std::shared_ptr<List> listenersWithout(const void* object, Method method) {
        auto list = std::make_shared<List>();
        for (const auto& listener : *listeners) {
            const auto* itsMethod = std::any_cast<Method>(&listener->method);
            if (listener->object == object && itsMethod && *itsMethod == method) listener->active = false;
            if (listener->active) list->push_back(listener);
        }
        return list;
    }

    mutable std::mutex mutex;
    /// Replaced, never edited, so that a delivery walks it without holding the lock.
    std::shared_ptr<const List> listeners = std::make_shared<List>();
};

template <typename Event, typename Object, typename Method>
std::shared_ptr<Subscription> ofAddListener(Event& event, Object* object, Method method,
                                            int priority = OF_EVENT_ORDER_AFTER_APP) {
    return event.add(object, method, priority);
}

template <typename Event, typename Object, typename Method>
void ofRemoveListener(Event& event, Object* object, Method method) {
    event.remove(object, method);
}

template <typename... Payload>
void ofNotifyEvent(const ofEvent<Payload...>& event, const std::type_identity_t<Payload>&... payload) {
    event.notify(payload...);
}

/// Owns subscriptions to events that may outlive the listener, and ends them when it goes.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { clear(); }

    template <typename Event, typename Object, typename Method>
    void add(Event& event, Object* object, Method method) {
        held.push_back(ofAddListener(event, object, method));
    }

    void clear() {
        for (const auto& subscription : held) subscription->active = false;
        held.clear();
    }

private:
    std::vector<std::shared_ptr<Subscription>> held;
};
