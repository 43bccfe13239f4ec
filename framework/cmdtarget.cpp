/*
 * Resolves a message and id through a chain of static maps and calls the bound member function on
 * this object.
 */
#include "framework/cmdtarget.h"

const MessageMap *CCmdTarget::GetMessageMap() const
{
    // Its empty range matches nothing, and its null base ends the walk in FindEntry.
    static const MessageMap map{nullptr, nullptr, nullptr};
    return &map;
}

const MessageMapEntry *CCmdTarget::FindEntry(Message message, int id) const
{
    for (const MessageMap *map = GetMessageMap(); map; map = map->base) {
        for (const MessageMapEntry *entry = map->begin; entry != map->end; ++entry) {
            if (entry->message == message && entry->id == id)
                return entry;
        }
    }
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(Message message, int id)
{
    const MessageMapEntry *entry = FindEntry(message, id);
    // An entry that holds an IconHandler gives null here, so the message counts as unhandled.
    const Handler *handler = entry ? std::get_if<Handler>(&entry->handler) : nullptr;
    if (!handler)
        return false;
    (this->*(*handler))();
    return true;
}
