/*
 * Each command parses its words, checks how many are positional, and only then loads, prints or
 * stores a gradebook. Loading and storing share state outside this code: loadGradebook keeps the
 * key of an encrypted file, loadedKey() shows it, and storeGradebook seals with it again. Commands
 * that store after loading therefore depend on that order. Failures leave as exceptions.
 */
#include "commands.h"

#include "arguments.h"
#include "gradebookformat.h"
#include "gradebookio.h"
#include "gradebookjson.h"
#include "newgradebook.h"
#include "passwordhash.h"
#include "sealedgradebook.h"

#include <cstdio>
#include <stdexcept>

namespace
{

const char *sortModeName(int mode)
{
    static const char *names[] = {"none",
                                  "first name ascending",
                                  "first name descending",
                                  "last name ascending",
                                  "last name descending",
                                  "ID ascending",
                                  "ID descending",
                                  "grade ascending",
                                  "grade descending"};
    // The mode comes from the gradebook, so it is checked against the nine names before it is used
    // as an index.
    return mode >= 0 && mode <= 8 ? names[mode] : "unknown";
}

} // namespace

void runNew(const std::vector<std::string> &words)
{
    Arguments args(words, {"course", "teacher", "credits", "terms", "term-word"});
    args.expectPositional(1, "new OUT.QL2 [--course NAME --teacher NAME --credits N --terms N "
                             "--term-word WORD]");
    // One option is enough to choose the wizard's gradebook; answers not given keep the defaults
    // of WizardAnswers. With no option at all the blank gradebook is written.
    const bool wizard = args.has("course") || args.has("teacher") || args.has("credits") ||
                        args.has("terms") || args.has("term-word");
    Gradebook gradebook;
    if (wizard) {
        WizardAnswers answers;
        answers.courseName = args.text("course").value_or(answers.courseName);
        answers.teacherName = args.text("teacher").value_or(answers.teacherName);
        answers.credits = args.integer("credits", answers.credits);
        answers.terms = args.integer("terms", answers.terms);
        answers.termWord = args.text("term-word").value_or(answers.termWord);
        // Checked before the gradebook is built, so that an absurd count is refused and not
        // carried out.
        if (answers.terms < 0 || answers.terms > 1000)
            throw UsageError("--terms takes a number from 0 to 1000");
        gradebook = makeWizardGradebook(answers);
    } else {
        gradebook = makeBlankGradebook();
    }
    storeGradebook(args.positional()[0], gradebook);
}

void runDump(const std::vector<std::string> &words)
{
    Arguments args(words, {});
    args.expectPositional(1, "dump FILE");
    Json json = gradebookToJson(loadGradebook(args.positional()[0]));
    // Bytes that are not valid UTF-8 are replaced in the output; with the default handler dump
    // would throw on them. Other non-ASCII text is written as it is, not as escapes.
    std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace);
    std::puts(text.c_str());
}

void runConvert(const std::vector<std::string> &words)
{
    Arguments args(words, {});
    args.expectPositional(2, "convert IN OUT.QL2");
    // The load is an argument, so it has finished before the store begins and its key is already
    // kept: an encrypted IN gives an encrypted OUT under the same password.
    storeGradebook(args.positional()[1], loadGradebook(args.positional()[0]));
}

void runInfo(const std::vector<std::string> &words)
{
    Arguments args(words, {});
    args.expectPositional(1, "info FILE");
    const std::string &path = args.positional()[0];
    // Without its password, all there is to say of an encrypted gradebook is that it is one.
    if (!PasswordOption::file() && isEncryptedFile(path)) {
        std::printf("Format: encrypted (Argon2id, XChaCha20-Poly1305)\n");
        std::printf("Password: set, the file is encrypted (give --password-file FILE to read "
                    "the class)\n");
        return;
    }
    Gradebook gradebook = loadGradebook(path);
    // The key must be asked for after the load, which resets it and sets it only for an encrypted
    // file.
    const bool encrypted = loadedKey() != nullptr;
    const CClass &cls = gradebook.cls;
    std::printf("Format: %s, version %d\n",
                formatForPath(path) == FileFormat::Older ? "older (.QLB)" : "current (.QL2)",
                gradebook.version);
    std::printf("Class: %s\nCourse ID: %s\nTeacher: %s\nCredits: %d\n", cls.m_strClassName.c_str(),
                cls.m_strCourseID.c_str(), cls.m_strTeacher.c_str(), cls.m_nCredits);
    std::printf("Students: %zu\n", cls.m_arrStudents.size());
    // Entry 0 is the year overview and is not counted: three entries print as 2 terms. The test
    // keeps an empty list from printing -1.
    std::printf("Terms: %d\n", cls.GetTermCount() > 0 ? cls.GetTermCount() - 1 : 0);
    for (size_t t = 1; t < cls.m_arrTerms.size(); ++t) {
        const CTermDefinition &term = cls.m_arrTerms[t];
        size_t assignments = 0;
        for (const CGroupDefinition &group : term.m_arrGroups)
            assignments += group.m_arrAssignments.size();
        // One group per term is left out of the category count, though its assignments are in the
        // total: five groups print as 4 categories. Without the test for empty, the unsigned 0 - 1
        // would wrap to a huge number.
        std::printf("  %s (weight %d): %zu categories, %zu assignments\n", term.m_strName.c_str(),
                    term.m_nWeight, term.m_arrGroups.empty() ? 0 : term.m_arrGroups.size() - 1,
                    assignments);
    }
    std::printf("Attendance dates: %zu\n", cls.m_arrAttendDates.size());
    // Encryption is asked first because loading an encrypted file clears gradebook.password; a
    // text left there belongs to a file that is not encrypted.
    std::printf("Password: %s\n", encrypted                    ? "set, the file is encrypted"
                                  : gradebook.password.empty() ? "none"
                                                               : "set, the file is not encrypted");
    std::printf("Sort: %s\n", sortModeName(gradebook.sortMode));
}

void runPassword(const std::vector<std::string> &words)
{
    Arguments args(words, {"set"}, {"remove"});
    const std::string usage = "password FILE (--set NEW | --remove) [--password-file OLD]";
    args.expectPositional(1, usage);
    // Equal answers mean that both were given or neither, and both cases are refused.
    if (args.has("set") == args.has("remove"))
        throw UsageError("give one of --set NEW and --remove: " + usage);
    const std::string &path = args.positional()[0];
    // The new password is read first: a mistake there costs no derivation.
    std::string newPassword = args.has("set") ? PasswordOption::firstLine(*args.text("set")) : "";
    Gradebook gradebook = loadGradebook(path);
    // For an encrypted file the old password has already been proved, as the load could not have
    // opened it otherwise.
    const bool encrypted = loadedKey() != nullptr;
    if (!encrypted && !gradebook.password.empty()) {
        // From before files were encrypted: its password is checked against the hash.
        if (!PasswordOption::file())
            throw UsageError(path + " has a password: give it with --password-file OLD");
        std::string old = PasswordOption::firstLine(*PasswordOption::file());
        const bool right = verifyPassword(gradebook.password, old);
        // Wiped before the result is acted on, so the text is cleared on the throwing path too.
        wipeText(old);
        if (!right)
            throw std::runtime_error(path + ": this is not its password");
    }
    if (args.has("remove") && !encrypted && gradebook.password.empty())
        throw std::runtime_error(path + " has no password");
    // With --remove the gradebook is written plain together with this field, so a hash left here
    // would go back into the file.
    gradebook.password.clear();
    // Stays null for --remove, which makes the store below write a plain file.
    std::unique_ptr<GradebookKey> key;
    if (args.has("set")) {
        key = GradebookKey::create(newPassword); // a new salt
        wipeText(newPassword);
        if (!key)
            throw std::runtime_error("there is not enough memory for the password");
    }
    // The key is passed explicitly because storeGradebook would use the one kept from the load:
    // --remove would seal the file again under the old password.
    storeGradebookWith(path, gradebook, key.get());
}
