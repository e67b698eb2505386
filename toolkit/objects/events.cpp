// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#include "events.h"

#include <QMetaObject>
#include <QVariant>

namespace zel {

// Binds events to a receiver's methods by name and exact parameter types, and calls them through
// Qt's meta-object. BindTo stores the receiver and method that Call uses later. For an event held
// in a QVariant, a table finds the binder for its type, which replaces the variant's value with a
// fresh event.
bool TMethodBinding::BindTo(QObject* receiver, const QByteArray& name,
                            std::span<const QMetaType> types)
{
    // Cleared first, so a failed bind leaves the event unassigned rather than on its old handler.
    Clear();
    // An empty name unbinds and counts as success; a name without a receiver fails.
    if (!receiver || name.isEmpty())
        return name.isEmpty();
    const QMetaObject* meta = receiver->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != static_cast<int>(types.size()))
            continue;
        bool fits = true;
        // Call passes raw pointers and converts nothing, so even a convertible type rules the
        // method out.
        for (int p = 0; p < method.parameterCount() && fits; ++p)
            fits = method.parameterMetaType(p) == types[static_cast<size_t>(p)];
        if (fits) {
            FReceiver = receiver;
            FMethod = method;
            return true;
        }
    }
    return false;
}

void TMethodBinding::Call(void** args) const
{
    // FReceiver turns null when the receiver is destroyed; the call then does nothing.
    if (QObject* receiver = FReceiver.data())
        // qt_metacall runs in the receiver's own generated code, so an exception from the handler
        // travels straight back to Dispatch without crossing the windowing system's frames.
        receiver->qt_metacall(QMetaObject::InvokeMetaMethod, FMethod.methodIndex(), args);
}

namespace {

struct EventKind {
    QMetaType Type;
    bool (*Bind)(QVariant&, QObject*, const QByteArray&);
};

template <typename E>
EventKind KindOf()
{
    return {QMetaType::fromType<E>(), [](QVariant& v, QObject* receiver, const QByteArray& name) {
                E event;
                const bool ok = event.Bind(receiver, name);
                // Stored even when binding failed: the variant then holds an unassigned event.
                v = QVariant::fromValue(event);
                return ok;
            }};
}

const std::array<EventKind, 5>& EventKinds()
{
    // TEndDragEvent has the same parameters as TDragDropEvent, so it is the same type and shares
    // its entry.
    static const std::array<EventKind, 5> kinds{KindOf<TNotifyEvent>(), KindOf<TMouseEvent>(),
                                                KindOf<TMouseMoveEvent>(), KindOf<TDragDropEvent>(),
                                                KindOf<TDragOverEvent>()};
    return kinds;
}

}  // namespace

bool IsEventType(QMetaType type)
{
    for (const EventKind& kind : EventKinds())
        if (kind.Type == type)
            return true;
    return false;
}

bool BindEventVariant(QVariant& event, QObject* receiver, const QByteArray& name)
{
    for (const EventKind& kind : EventKinds())
        if (kind.Type == event.metaType())
            return kind.Bind(event, receiver, name);
    return false;
}

const TMethodBinding* EventBindingOf(const QVariant& event)
{
    // The result points into the variant, so it is good only while the variant lives unchanged.
    if (!IsEventType(event.metaType()))
        return nullptr;
    // Every event type is a TMethodBinding with no members of its own.
    return static_cast<const TMethodBinding*>(event.constData());
}

}  // namespace zel
