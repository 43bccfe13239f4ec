// Objects that receive commands and window messages through a static message map.
#pragma once

#include "framework/icon.h"

#include <variant>

class CCmdTarget;

// The commands the framework itself sends: a dialog's OK and Cancel, and Help (F1).
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int ID_HELP = 57670;

enum class Message {
    Command, // a button click or a framework command; the entry names its id
    Paint,
    QueryDragIcon,
};

using Handler = void (CCmdTarget::*)();
using IconHandler = HICON (CCmdTarget::*)();

struct MessageMapEntry
{
    Message message;
    int id; // the command's id, 0 for a window message
    std::variant<Handler, IconHandler> handler;
};

struct MessageMap
{
    const MessageMap *base;
    const MessageMapEntry *begin;
    const MessageMapEntry *end;
};

template <class T>
MessageMapEntry Command(int id, void (T::*handler)())
{
    return {Message::Command, id, static_cast<Handler>(handler)};
}

template <class T>
MessageMapEntry ButtonClicked(int id, void (T::*handler)())
{
    return Command(id, handler);
}

template <class T>
MessageMapEntry WindowMessage(Message message, void (T::*handler)())
{
    return {message, 0, static_cast<Handler>(handler)};
}

template <class T>
MessageMapEntry WindowMessage(Message message, HICON (T::*handler)())
{
    return {message, 0, static_cast<IconHandler>(handler)};
}

class CCmdTarget
{
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget &) = delete;
    CCmdTarget &operator=(const CCmdTarget &) = delete;
    virtual ~CCmdTarget() = default;

    virtual const MessageMap *GetMessageMap() const;

    // Calls the first handler without a result bound to the message, from this class's map
    // down to the base's; false when no map binds one.
    bool OnCmdMsg(Message message, int id);

protected:
    const MessageMapEntry *FindEntry(Message message, int id) const;
};
