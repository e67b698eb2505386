// SPDX-FileCopyrightText: The Zel Components authors
// SPDX-License-Identifier: MIT

#pragma once
// Event bindings: an event property holds a receiver and one of its published (Q_INVOKABLE)
// methods, so that stored forms bind events by the handler's name. Every handler runs through
// Dispatch, the one place where an escaping exception becomes the default error box.

#include <zel/controltypes.h>
#include <zel/zeltoolkit_export.h>

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaType>
#include <QPointer>

#include <array>
#include <functional>
#include <span>

namespace zel {

using TObject = QObject;

// Runs an event handler; an exception that leaves it is shown in the default error box.
ZEL_TOOLKIT_EXPORT void Dispatch(const std::function<void()>& handler);

class ZEL_TOOLKIT_EXPORT TMethodBinding {
public:
    bool Assigned() const { return FReceiver && FMethod.isValid(); }
    QObject* Receiver() const { return FReceiver; }
    QByteArray MethodName() const { return Assigned() ? FMethod.name() : QByteArray(); }
    void Clear()
    {
        FReceiver = nullptr;
        FMethod = QMetaMethod();
    }
    friend bool operator==(const TMethodBinding& a, const TMethodBinding& b)
    {
        return a.FReceiver == b.FReceiver && a.FMethod == b.FMethod;
    }

protected:
    // Binds to the receiver's method of that name whose parameters have the given types.
    bool BindTo(QObject* receiver, const QByteArray& name, std::span<const QMetaType> types);
    void Call(void** args) const;

private:
    QPointer<QObject> FReceiver;
    QMetaMethod FMethod;
};

// An event with the parameter types Args; calling it runs the bound handler, if any.
template <typename... Args>
class TEvent : public TMethodBinding {
public:
    static std::array<QMetaType, sizeof...(Args)> ParameterTypes()
    {
        return {QMetaType::fromType<Args>()...};
    }
    bool Bind(QObject* receiver, const QByteArray& name)
    {
        const auto types = ParameterTypes();
        return BindTo(receiver, name, types);
    }
    void operator()(Args... args) const
    {
        if (!Assigned())
            return;
        void* argv[] = {nullptr, const_cast<void*>(static_cast<const void*>(&args))...};
        Dispatch([&] { Call(argv); });
    }
};

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool*>;
using TEndDragEvent = TEvent<TObject*, TObject*, int, int>;

// Binds an event held in a QVariant of one of the event types above; used by the form reader.
// Returns false when the variant is no event or the receiver has no fitting method.
ZEL_TOOLKIT_EXPORT bool BindEventVariant(QVariant& event, QObject* receiver,
                                         const QByteArray& name);
// The binding held in such a variant, or nullptr when the variant holds no event.
ZEL_TOOLKIT_EXPORT const TMethodBinding* EventBindingOf(const QVariant& event);
ZEL_TOOLKIT_EXPORT bool IsEventType(QMetaType type);

}  // namespace zel

Q_DECLARE_METATYPE(zel::TNotifyEvent)
Q_DECLARE_METATYPE(zel::TMouseEvent)
Q_DECLARE_METATYPE(zel::TMouseMoveEvent)
Q_DECLARE_METATYPE(zel::TDragDropEvent)
Q_DECLARE_METATYPE(zel::TDragOverEvent)
