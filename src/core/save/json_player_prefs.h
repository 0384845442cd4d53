#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvil {

/// Texts by key, in one JSON file. Changes stay in memory until `Save`. File errors throw.
class JsonPlayerPrefs {
public:
    struct PlayerPref {
        std::string key;
        std::string value;
    };

    /// `encrypt` permits deciphering a file that is not plain JSON. One that cannot be read either way is kept under
    /// another name, and the store starts empty; through a link, it throws and is left as it is, since it may be
    /// another program's. A link that leads nowhere throws, as a file that cannot be read does.
    JsonPlayerPrefs(std::filesystem::path savePath, bool encrypt);

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteKeyContains(std::string_view key);
    void DeleteAll() { playerPrefs.clear(); }

    /// Leaves the old file whole if it fails, and the disk alone if nothing has changed. Through a link, it writes the
    /// file that the link leads to.
    void Save();
    /// Makes the next `Save` write even if nothing has changed, which finds out whether the file can be written.
    void WriteAtNextSave() { _onDisk.reset(); }
    /// Whether `Save` enciphers.
    void SetEncryption(bool encrypt) { _encrypt = encrypt; }

    /// Copies the file as it was read to a new name beside it, once, before a value that could not be understood is
    /// written over.
    void KeepUnreadable(std::string_view what);
    /// Removes the entries of the keys that `holdsInt` picks whose text `GetInt` cannot read, after keeping the file.
    /// Read as the default, such a value would be written over without a word.
    void RemoveUnreadableInts(const std::function<bool(std::string_view key)>& holdsInt);

    /// Base64 of two-key Triple-DES, with the pass phrase of "Data/Settings/SaveCipher".
    static std::string Encrypt(std::string_view plainString);
    /// Nothing for a text that is not such a cipher text.
    static std::optional<std::string> Decrypt(std::string_view encryptedString);

    std::vector<PlayerPref> playerPrefs;

private:
    bool Parse(std::string_view text);

    std::filesystem::path _savePath;
    std::optional<std::string> _asRead;       ///< Until it has been kept.
    struct stat _status {};                   ///< Of the file read, for its copy.
    std::optional<std::string> _onDisk;       ///< Nothing while it is not known.
    std::optional<std::string> _unreadEntry;  ///< Where the first entry read stood that was not a key and a text.
    bool _encrypt = false;
};

}  // namespace Quorvil
