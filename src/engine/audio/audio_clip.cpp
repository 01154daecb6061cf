/*
 * Finds clips by name through the Mixer and works out a clip's length from the two ends of its
 * file. The constructor does that reading once, so a clip that exists has a known length above 0.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/mixer.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace lochos {
namespace {

std::string ReadAt(std::ifstream &file, std::uintmax_t offset, std::uintmax_t count) {
    // Full size from the start, so a short read leaves zeros at the end.
    std::string bytes(count, '\0');
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

/// The little-endian number that stands `offset` bytes after `mark`, or 0.
std::uint64_t NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset,
                          std::size_t size) {
    // A failed search is tested first, because adding to npos would wrap round.
    if (mark == bytes.npos || mark + offset + size > bytes.size())
        return 0;
    // Works from the highest byte down: 44 AC 00 00 gives 0xAC44, which is 44100.
    std::uint64_t number = 0;
    for (std::size_t i = size; i-- > 0;)
        number = (number << 8U) | static_cast<unsigned char>(bytes[mark + offset + i]);
    return number;
}

// The first page holds the sample rate and the last the sample count, so nothing is decoded and
// no sound device is needed.
float ReadLength(const std::filesystem::path &path) {
    using namespace std::string_view_literals;
    constexpr std::uintmax_t LARGEST_PAGE = 65536;
    const std::uintmax_t size = std::filesystem::file_size(path);
    // A file smaller than this serves whole as both head and tail.
    const std::uintmax_t span = std::min(size, LARGEST_PAGE);
    std::ifstream file(path, std::ios::binary);
    const std::string head = ReadAt(file, 0, span);
    const std::string tail = ReadAt(file, size - span, span);

    // The rate follows the 7-byte mark, a 4-byte version and a 1-byte channel count, hence 12.
    const std::uint64_t rate = NumberAfter(head, head.find("\x01vorbis"), 12, 4);
    // The last page's position field starts 6 bytes in. The sv suffix keeps the zero byte in the
    // pattern.
    const std::uint64_t samples = NumberAfter(tail, tail.rfind("OggS\0"sv), 6, 8);
    if (rate == 0 || samples == 0)
        throw std::runtime_error(path.string() + " is not an Ogg Vorbis file");
    return static_cast<float>(samples) / static_cast<float>(rate);
}

} // namespace

AudioClip::AudioClip(std::filesystem::path file)
    : _file(std::move(file)), _length(ReadLength(_file)) {}

const AudioClip *AudioClip::Find(std::string_view name) { return Mixer::Get().FindClip(name); }

const AudioClip &AudioClip::Load(std::string_view name) {
    const AudioClip *clip = Find(name);
    if (!clip)
        throw std::runtime_error(fmt::format("There is no sound \"{}\"", name));
    return *clip;
}

} // namespace lochos
