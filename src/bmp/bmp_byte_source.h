#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The bytes of one BMP file, read piece by piece, so that a decode holds one
// row or one chunk of a large file at a time and never the whole file.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Fills dest with the bytes from offset on; false when they are not all there.
    [[nodiscard]] virtual bool Read(std::uint64_t offset, std::span<std::uint8_t> dest) = 0;
};

// Bytes already in memory; the caller keeps them alive.
class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) { }
    std::uint64_t Size() const override { return bytes_.size(); }
    bool Read(std::uint64_t offset, std::span<std::uint8_t> dest) override;

private:
    std::span<const std::uint8_t> bytes_;
};

// A file opened for reading.
class FileByteSource final : public ByteSource {
public:
    // The opened file, or none with the reason in error ("cannot be opened:
    // " and the system's words).
    static std::unique_ptr<FileByteSource> Open(const std::string& path, std::string& error);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    std::uint64_t Size() const override { return size_; }
    bool Read(std::uint64_t offset, std::span<std::uint8_t> dest) override;

private:
    FileByteSource(std::FILE* file, std::uint64_t size) : file_(file), size_(size) { }

    std::FILE* file_;
    std::uint64_t size_;
};

// Reads the bytes [begin, end) of a source one at a time through a small buffer.
class ByteStream {
public:
    ByteStream(ByteSource& source, std::uint64_t begin, std::uint64_t end);

    // The next byte; false once the range (or the source) has ended.
    [[nodiscard]] bool Next(std::uint8_t& value);

private:
    bool Refill();

    ByteSource& source_;
    std::uint64_t next_; // source offset of the byte after the buffer
    std::uint64_t end_;
    std::vector<std::uint8_t> buffer_;
    std::size_t used_ = 0;
};
