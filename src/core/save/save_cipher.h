#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/assets/asset.h"

namespace Quorvil {

/// The enciphered form of a preference file: Base64 of Triple-DES in ECB mode, keyed with the MD5 digest of a pass
/// phrase. It is a file format, not a protection.
class SaveCipher : public Asset {
public:
    static SaveCipher& Instance();

    void Describe(Fields& fields) override;
    std::string Encipher(std::string_view plain) const;
    std::optional<std::string> Decipher(std::string_view encoded) const;

private:
    std::optional<std::string> Apply(std::string_view input, bool encipher) const;

    std::string _passPhrase;
};

}  // namespace Quorvil
