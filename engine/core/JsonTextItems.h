#pragma once

// The members of an object and the elements of an array, read one by one from a TextReader: the
// loop every straight reader runs, with the reading of each item left to the caller.

#include "engine/core/JsonTextReader.h"

#include <string_view>

namespace Engine::JsonText {

// Reads an object next in the text: `member(key)` reads each member's value, and is false for a
// value it does not take. True once the closing '}' is read; false where the text is no such
// object or a member was not taken.
template <class Member> bool ReadMembers(TextReader& reader, Member&& member)
{
    if (!reader.BeginObject())
        return false;
    std::string_view key;
    for (bool first = true;;) {
        const TextReader::Step step = reader.NextMember(first, key);
        if (step != TextReader::Step::Item)
            return step == TextReader::Step::End;
        if (!member(key))
            return false;
    }
}

// Reads an array next in the text the same way: `element()` reads each element.
template <class Element> bool ReadElements(TextReader& reader, Element&& element)
{
    if (!reader.BeginArray())
        return false;
    for (bool first = true;;) {
        const TextReader::Step step = reader.NextElement(first);
        if (step != TextReader::Step::Item)
            return step == TextReader::Step::End;
        if (!element())
            return false;
    }
}

} // namespace Engine::JsonText
