/*
 * Hashes and checks passwords with libsodium and draws random texts from its generator. The prefix
 * alone tells a stored hash from clear text and so picks the way it is checked. Functions that
 * call the library run ensureSodium first.
 */
#include "core/password_hash.h"

#include <sodium.h>
#include <stdexcept>

namespace bexil::core {
namespace {

void ensureSodium()
{
    // sodium_init returns 1 when it has run before, so repeated calls are fine and only a negative
    // result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("无法初始化密码散列库（libsodium）");
}

}  // namespace

QString hashPassword(const QString& password)
{
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The output text carries its own salt and cost settings, so verifying needs nothing else
    // stored.
    if (crypto_pwhash_str(out, pw.constData(), quint64(pw.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("内存不足，无法计算密码散列");
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2id$")); }

bool verifyPassword(const QString& stored, const QString& typed)
{
    ensureSodium();
    const QByteArray pw = typed.toUtf8();
    if (isPasswordHash(stored)) {
        const QByteArray h = stored.toLatin1();
        return crypto_pwhash_str_verify(h.constData(), pw.constData(), quint64(pw.size())) == 0;
    }
    // Clear text: compare digests so that neither length nor content leaks through timing.
    const QByteArray s = stored.toUtf8();
    // Both digests have the same fixed size, as sodium_memcmp needs, however long the two texts
    // are.
    unsigned char a[crypto_generichash_BYTES], b[crypto_generichash_BYTES];
    crypto_generichash(a, sizeof a, reinterpret_cast<const unsigned char*>(s.constData()), quint64(s.size()), nullptr,
                       0);
    crypto_generichash(b, sizeof b, reinterpret_cast<const unsigned char*>(pw.constData()), quint64(pw.size()), nullptr,
                       0);
    return sodium_memcmp(a, b, sizeof a) == 0;
}

QString randomSecret(int length)
{
    ensureSodium();
    // Leaves out I, O, l, 0 and 1, which are easily misread.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString out;
    // randombytes_uniform picks each character with equal chance; the - 1 excludes the array's
    // terminating zero.
    for (int i = 0; i < length; ++i)
        out += QChar(alphabet[randombytes_uniform(sizeof alphabet - 1)]);
    return out;
}

}  // namespace bexil::core
