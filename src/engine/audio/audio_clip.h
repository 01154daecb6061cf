#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lochos {

/// One Ogg Vorbis file of the data folder's `audio`. It lasts as long as the App.
class AudioClip {
public:
    /// The clip of that file name, without extension, or null.
    static const AudioClip *Find(std::string_view name);
    /// Throws when there is none.
    static const AudioClip &Load(std::string_view name);

    /// Reads only the file's length. Throws when it is not Ogg Vorbis.
    explicit AudioClip(std::filesystem::path file);

    std::string Name() const { return _file.stem(); }
    const std::filesystem::path &File() const { return _file; }
    /// In seconds.
    float Length() const { return _length; }

private:
    std::filesystem::path _file;
    float _length;
};

} // namespace lochos
