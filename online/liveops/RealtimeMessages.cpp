/*
 * Turns a record into bytes and back. Serialize and Desserialize each give a fresh writer or
 * reader to the record's own field hook, and the reader remembers a failure until the end, so
 * hooks need no checks of their own.
 */
#include "online/liveops/RealtimeMessages.h"

#include "engine/core/Debug.h"

namespace Vostrel {

void BinaryWriter::Write(int32_t value)
{
    // Unsigned, so the shifts carry no sign bits: 258 becomes 2, 1, 0, 0.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

int32_t BinaryReader::ReadInt32()
{
    // m_at never passes the size, so the subtraction cannot wrap.
    if (m_failed || m_bytes.size() - m_at < 4) {
        m_failed = true;
        return 0;
    }
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(m_bytes[m_at + static_cast<size_t>(i)]) << (8 * i);
    m_at += 4;
    return static_cast<int32_t>(bits);
}

std::vector<uint8_t> BaseDto::Serialize() const
{
    BinaryWriter writer;
    DoSerialize(writer);
    return writer.Bytes();
}

bool BaseDto::Desserialize(std::span<const uint8_t> bytes)
{
    BinaryReader reader(bytes);
    DoDesserialize(reader);
    if (reader.Failed()) {
        Engine::Debug::LogError(std::string(Name()) + ": " + std::to_string(bytes.size()) +
                                " bytes are too few for the record; it is not usable");
        return false;
    }
    return true;
}

} // namespace Vostrel
