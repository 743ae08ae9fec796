#pragma once

// The binary form of the realtime messages: ready (with a level), ping, game over (with a score)
// and a shared random seed. Each record writes its fields in order, integers as 32-bit
// little-endian, with no type tag and no length: the receiver knows which record it reads.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vostrel {

// Little-endian writes into a growing buffer.
class BinaryWriter {
public:
    void Write(int32_t value);
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Little-endian reads from bytes; a read past the end fails, yields 0 and marks the reader failed.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    int32_t ReadInt32();
    bool Failed() const { return m_failed; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
    bool m_failed = false;
};

class BaseDto {
public:
    virtual ~BaseDto() = default;

    std::vector<uint8_t> Serialize() const;
    // False, with an error line, when the bytes are too few for the fields; the record is then
    // not to be used (a field past the end reads as 0). Extra bytes are left unread.
    bool Desserialize(std::span<const uint8_t> bytes);

protected:
    virtual void DoSerialize(BinaryWriter&) const {}
    virtual void DoDesserialize(BinaryReader&) {}
    virtual const char* Name() const { return "BaseDto"; }
};

class PingDto : public BaseDto {
protected:
    const char* Name() const override { return "PingDto"; }
};

class ReadyDto : public BaseDto {
public:
    int32_t level = 0;

protected:
    void DoSerialize(BinaryWriter& writer) const override { writer.Write(level); }
    void DoDesserialize(BinaryReader& reader) override { level = reader.ReadInt32(); }
    const char* Name() const override { return "ReadyDto"; }
};

class GameOverDto : public BaseDto {
public:
    int32_t score = 0;

protected:
    void DoSerialize(BinaryWriter& writer) const override { writer.Write(score); }
    void DoDesserialize(BinaryReader& reader) override { score = reader.ReadInt32(); }
    const char* Name() const override { return "GameOverDto"; }
};

class SyncRealtimeDto : public BaseDto {
public:
    int32_t randomSeed = 0;

protected:
    void DoSerialize(BinaryWriter& writer) const override { writer.Write(randomSeed); }
    void DoDesserialize(BinaryReader& reader) override { randomSeed = reader.ReadInt32(); }
    const char* Name() const override { return "SyncRealtimeDto"; }
};

} // namespace Vostrel
