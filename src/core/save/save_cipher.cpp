/*
 * Turns text into Base64 of a Triple-DES cipher text and back. Both directions share `Apply`,
 * which derives the key from the pass phrase anew at each call, so only the phrase is kept between
 * calls. Text that cannot be deciphered comes back as nothing, while a failed enciphering throws.
 */
#include "core/save/save_cipher.h"

#include <openssl/evp.h>

#include "engine/assets/fields.h"

namespace Quorvil {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one for the null that OpenSSL adds: 16 bytes
    // need 25, and the resize cuts them to 24.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
    // OpenSSL counts padding as decoded zero bytes: "QQ==" gives 3, of which 2 are cut to leave
    // one.
    const int padding = text.ends_with("=") + text.ends_with("==");
    // Malformed Base64 gives -1, which is below any padding.
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace

REGISTER_TYPE(SaveCipher);

SaveCipher& SaveCipher::Instance() {
    return Assets::Load<SaveCipher>("Data/Settings/SaveCipher");
}

void SaveCipher::Describe(Fields& fields) {
    fields.Required("PassPhrase", _passPhrase);
}

std::string SaveCipher::Encipher(std::string_view plain) const {
    const auto bytes = Apply(plain, true);
    if (!bytes) throw std::runtime_error("this system's OpenSSL offers no Triple-DES");
    return ToBase64(*bytes);
}

std::optional<std::string> SaveCipher::Decipher(std::string_view encoded) const {
    const auto bytes = FromBase64(std::string(encoded));
    return bytes ? Apply(*bytes, false) : std::nullopt;
}

std::optional<std::string> SaveCipher::Apply(std::string_view input, bool encipher) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    unsigned char key[EVP_MAX_MD_SIZE];
    // Padding adds up to a whole block, so the cipher text is longer than the plain one.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int length = 0;
    int lastBlock = 0;
    // MD5's 16 bytes are just the key length that this cipher takes, and ECB needs no initial
    // vector. When deciphering, the last step checks the padding, so a wrong key mostly fails
    // there.
    const bool done =
        EVP_Digest(_passPhrase.data(), _passPhrase.size(), key, nullptr, EVP_md5(), nullptr) &&
        EVP_CipherInit_ex(cipher.get(), EVP_des_ede_ecb(), nullptr, key, nullptr, encipher) &&
        EVP_CipherUpdate(cipher.get(), Buffer(output), &length, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), Buffer(output) + length, &lastBlock);
    if (!done) return std::nullopt;
    output.resize(length + lastBlock);
    return output;
}

}  // namespace Quorvil
