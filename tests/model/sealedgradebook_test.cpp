/*
 * Checks the encrypted form of a gradebook file. sealGradebook() turns the plain bytes from
 * writeGradebook() into header, ciphertext and authentication tag, and openSealedGradebook()
 * returns those bytes or refuses the file as a whole. The tests change the bytes, the password or
 * the salt and mostly go through opens(), which also checks how a refusal behaves.
 * GradebookKey::create() makes a key with a salt of its own, so the key of an existing file has to
 * come from derive() with the header that readSealedHeader() took from it.
 */
#include "gradebookformat.h"
#include "samplegradebook.h"
#include "sealedgradebook.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace
{
// One key for the tests that do not care which: a derivation costs a tenth of a second.
const GradebookKey &sharedKey()
{
    // Derived at the first call and kept until the program ends, so its users share one salt as
    // well as one password.
    static const std::unique_ptr<GradebookKey> key = GradebookKey::create("Tr0ub4dor & 3");
    return *key;
}

std::string samplePlain(int students = 3)
{
    SampleShape shape;
    shape.students = students;
    return writeGradebook(makeSampleGradebook(shape));
}

// Opens `bytes` with `key`; on failure `plain` must be untouched and the reason the one of a
// refused file.
bool opens(const std::string &bytes, const GradebookKey &key, std::string &plain)
{
    std::string error;
    // A marker instead of an empty string: it shows that a refusal neither fills nor clears the
    // output.
    std::string out = "untouched";
    const bool ok = openSealedGradebook(bytes, key, out, error);
    if (!ok) {
        EXPECT_EQ(out, "untouched");
        EXPECT_FALSE(error.empty());
    }
    // Copied on failure too, so after a refusal the caller's string holds the marker and not its
    // former text.
    plain = out;
    return ok;
}
} // namespace

TEST(SealedGradebook, RoundTripGivesTheExactPlainBytes)
{
    for (int students : {0, 3, 200}) {
        const std::string plain = samplePlain(students);
        const std::string sealed = sealGradebook(plain, sharedKey());
        EXPECT_TRUE(isSealedGradebook(sealed));
        // The ciphertext is as long as the plain text, with no padding; only the header and the
        // tag add to the size.
        EXPECT_EQ(sealed.size(), sealedHeaderBytes + plain.size() + sealedTagBytes);
        std::string back;
        ASSERT_TRUE(opens(sealed, sharedKey(), back));
        EXPECT_EQ(back, plain);
        // A new nonce every time: the same gradebook never gives the same file twice.
        EXPECT_NE(sealGradebook(plain, sharedKey()), sealed);
    }
}

TEST(SealedGradebook, NoPlainGradebookLooksEncrypted)
{
    EXPECT_FALSE(isSealedGradebook(samplePlain()));
    EXPECT_FALSE(isSealedGradebook(""));
    // The tag as a plain gradebook of either format: its first text would be 4 GiB long.
    const std::string sealed = sealGradebook(samplePlain(), sharedKey());
    // The reader of plain files has to refuse sealed bytes by itself, whichever format it is told
    // to expect.
    for (FileFormat format : {FileFormat::Current, FileFormat::Older}) {
        Gradebook gradebook;
        std::string error;
        EXPECT_FALSE(readGradebook(sealed, format, gradebook, error));
    }
}

TEST(SealedGradebook, TheKeyOfTheFileOpensItAndNoOtherDoes)
{
    const std::string plain = samplePlain();
    const std::string sealed = sealGradebook(plain, sharedKey());
    SealedHeader header;
    std::string error;
    ASSERT_TRUE(readSealedHeader(sealed, header, error)) << error;
    EXPECT_EQ(header.salt, sharedKey().header().salt);

    // The header supplies the salt and the cost settings, so the same password gives the same key
    // again.
    const auto right = GradebookKey::derive("Tr0ub4dor & 3", header);
    std::string back;
    ASSERT_TRUE(right && opens(sealed, *right, back));
    EXPECT_EQ(back, plain);
    // One other digit, one other letter case and one trailing blank: the password is neither
    // folded nor trimmed.
    for (const char *wrong : {"Tr0ub4dor & 4", "tr0ub4dor & 3", "Tr0ub4dor & 3 "}) {
        const auto key = GradebookKey::derive(wrong, header);
        // A wrong password still yields a key. Only opening the file shows that it does not fit.
        ASSERT_TRUE(key);
        EXPECT_FALSE(opens(sealed, *key, back)) << wrong;
    }
    // The same password with another salt is another key.
    const auto salted = GradebookKey::create("Tr0ub4dor & 3");
    EXPECT_FALSE(opens(sealed, *salted, back));
    EXPECT_TRUE(sharedKey().isPassword("Tr0ub4dor & 3"));
    EXPECT_FALSE(sharedKey().isPassword("Tr0ub4dor & 4"));
    // An empty password gives no key, so the result of create() has to be tested before use where
    // the password can be empty.
    EXPECT_FALSE(GradebookKey::create(""));
}

// One flipped bit in every region of the file (the tag, version, settings, salt, nonce, every
// 4 KiB of the encrypted gradebook and the authentication tag) is refused as a whole.
TEST(SealedGradebook, AnyFlippedBitIsRefusedWithNothingRead)
{
    const std::string plain = samplePlain(60);
    // More than 12288 bytes, so the 4096 step below lands in the ciphertext at least four times.
    ASSERT_GT(plain.size(), 3 * 4096u);
    const std::string sealed = sealGradebook(plain, sharedKey());
    // Picked places in the header; 20 and 24 are the first bytes of the two cost settings.
    std::vector<size_t> offsets = {0, 9, 15, 16, 17, 18, 19, 20, 24, 28, 43, 44, 67};
    for (size_t at = sealedHeaderBytes; at < sealed.size() - sealedTagBytes; at += 4096)
        offsets.push_back(at);
    // The step of 4096 can miss the last byte of the ciphertext, so it is added by hand, as is the
    // last byte of the tag below.
    offsets.push_back(sealed.size() - sealedTagBytes - 1);
    for (size_t at = sealed.size() - sealedTagBytes; at < sealed.size(); at += 5)
        offsets.push_back(at);
    offsets.push_back(sealed.size() - 1);
    // The lowest and the highest bit of each chosen byte.
    for (size_t at : offsets)
        for (int bit : {0, 7}) {
            std::string damaged = sealed;
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
            std::string back;
            EXPECT_FALSE(opens(damaged, sharedKey(), back)) << "byte " << at << " bit " << bit;
        }
}

TEST(SealedGradebook, ATruncatedOrLengthenedFileIsRefused)
{
    const std::string sealed = sealGradebook(samplePlain(), sharedKey());
    std::string back;
    // Every length up to 100, which covers cuts at the start of the file, then every 97th to keep
    // the run short.
    for (size_t length = 0; length < sealed.size(); length += length < 100 ? 1 : 97)
        EXPECT_FALSE(opens(sealed.substr(0, length), sharedKey(), back)) << length;
    // The step of 97 may jump over the file that is just one byte short.
    EXPECT_FALSE(opens(sealed.substr(0, sealed.size() - 1), sharedKey(), back));
    EXPECT_FALSE(opens(sealed + '\0', sharedKey(), back));
}

TEST(SealedGradebook, CostsBeyondOursAreNotEvenTried)
{
    std::string sealed = sealGradebook(samplePlain(), sharedKey());
    // Overwrites the costs in a sealed file, low byte first: 65536 is written as 0, 0, 1, 0. The
    // rest of the header stays as sealed.
    const auto withCosts = [&](uint32_t passes, uint32_t memoryKiB) {
        std::string changed = sealed;
        for (int i = 0; i < 4; ++i) {
            changed[20 + i] = static_cast<char>(passes >> (8 * i));
            changed[24 + i] = static_cast<char>(memoryKiB >> (8 * i));
        }
        return changed;
    };
    SealedHeader header;
    std::string error;
    // Accepted costs go first, which shows that the refusals below come from the values and not
    // from the patching.
    EXPECT_TRUE(readSealedHeader(withCosts(2, 65536), header, error));
    // No passes, too many passes, too little memory, 4 GiB of memory (1 << 22 KiB), and both
    // fields at their maximum. The refusal comes from reading the header, before a derivation
    // could spend that time or memory.
    for (auto [passes, memory] : {std::pair<uint32_t, uint32_t>{0, 65536},
                                  {100, 65536},
                                  {2, 4},
                                  {2, 1u << 22},
                                  {0xFFFFFFFF, 0xFFFFFFFF}})
        EXPECT_FALSE(readSealedHeader(withCosts(passes, memory), header, error))
            << passes << " " << memory;
}

// `strings` of an encrypted 30-student gradebook shows nothing of the class: no name, ID,
// e-mail address, category or term.
TEST(SealedGradebook, StringsShowsNothingOfTheClass)
{
    SampleShape shape;
    shape.students = 30;
    Gradebook gradebook = makeSampleGradebook(shape);
    for (size_t i = 0; i < gradebook.cls.m_arrStudents.size(); ++i)
        gradebook.cls.m_arrStudents[i].m_strParentEmail =
            "parent" + std::to_string(i) + "@example.org";
    std::vector<std::string> secrets = {gradebook.cls.m_strClassName, gradebook.cls.m_strTeacher};
    for (const CStudent &student : gradebook.cls.m_arrStudents)
        for (const std::string &text : {student.m_strID, student.m_strFirstName,
                                        student.m_strLastName, student.m_strParentEmail})
            secrets.push_back(text);
    for (const CTermDefinition &term : gradebook.cls.m_arrTerms) {
        secrets.push_back(term.m_strName);
        for (const CGroupDefinition &group : term.m_arrGroups)
            secrets.push_back(group.m_strName);
    }
    // `strings -n 4` does not print runs under four characters, and a text that short could turn
    // up in the ciphertext by chance.
    std::erase_if(secrets, [](const std::string &text) { return text.size() < 4; });
    ASSERT_GT(secrets.size(), 100u);

    // The process ID keeps test runs at the same time from sharing the file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("strings-" + std::to_string(::getpid()) + ".QL2");
    const auto stringsOf = [&](const std::string &bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before `strings` opens it.
        std::ofstream(path, std::ios::binary) << bytes;
        std::string seen;
        FILE *strings = ::popen(("strings -n 4 '" + path.string() + "'").c_str(), "r");
        EXPECT_NE(strings, nullptr);
        char buffer[4096];
        size_t n;
        while (strings && (n = std::fread(buffer, 1, sizeof buffer, strings)) > 0)
            seen.append(buffer, n);
        if (strings) {
            EXPECT_EQ(::pclose(strings), 0);
        }
        std::filesystem::remove(path);
        return seen;
    };
    const std::string plain = writeGradebook(gradebook);
    const std::string seenPlain = stringsOf(plain);
    const std::string sealed = sealGradebook(plain, sharedKey());
    const std::string seenSealed = stringsOf(sealed);
    size_t visibleInPlain = 0; // the check can see: in the plain file strings shows them
    for (const std::string &secret : secrets) {
        visibleInPlain += seenPlain.find(secret) != std::string::npos;
        EXPECT_EQ(seenSealed.find(secret), std::string::npos) << secret;
        // The raw bytes are searched too, as `strings` may break a text where it meets a byte it
        // does not print.
        EXPECT_EQ(sealed.find(secret), std::string::npos) << secret;
    }
    // A lower bound, not the full count: some texts may not come out of `strings` whole even from
    // the plain file.
    EXPECT_GT(visibleInPlain, 80u);
}
