#include "gradebookio.h"

#include "arguments.h"
#include "filestorage.h"
#include "gradebookformat.h"
#include "mappedfile.h"
#include "passwordhash.h"
#include "sealedgradebook.h"

#include <cstdio>
#include <stdexcept>

#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace
{
std::optional<std::string> passwordFile;
std::unique_ptr<GradebookKey> lastKey;

// The password typed on the terminal, not shown; none when standard input is no terminal.
std::optional<std::string> askOnTerminal(const std::string &path)
{
    if (!::isatty(STDIN_FILENO))
        return std::nullopt;
    // Echo off before the prompt: what is typed once the prompt shows is never shown.
    termios before{};
    const bool quiet = ::tcgetattr(STDIN_FILENO, &before) == 0;
    if (quiet) {
        termios hidden = before;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        hidden.c_lflag |= ECHONL;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    }
    std::fprintf(stderr, "Password for %s: ", path.c_str());
    std::fflush(stderr);
    std::string typed;
    const bool read = static_cast<bool>(std::getline(std::cin, typed));
    if (quiet)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &before);
    if (!read)
        return std::nullopt;
    if (!typed.empty() && typed.back() == '\r')
        typed.pop_back();
    return typed;
}

// The password for the encrypted gradebook at `path`: from --password-file, else from the
// terminal. Throws UsageError when there is neither.
std::string passwordFor(const std::string &path)
{
    if (passwordFile)
        return PasswordOption::firstLine(*passwordFile);
    if (std::optional<std::string> typed = askOnTerminal(path))
        return *typed;
    throw UsageError(path + " is encrypted: give its password with --password-file FILE");
}
} // namespace

namespace PasswordOption
{
void take(std::vector<std::string> &words)
{
    for (auto word = words.begin(); word != words.end();) {
        if (*word != "--password-file") {
            ++word;
            continue;
        }
        if (passwordFile)
            throw UsageError("option --password-file is given twice");
        if (word + 1 == words.end())
            throw UsageError("option --password-file needs a file");
        passwordFile = *(word + 1);
        word = words.erase(word, word + 2);
    }
}

std::string firstLine(const std::string &file)
{
    std::string bytes, error;
    if (!readWholeFile(file, bytes, error))
        throw std::runtime_error("cannot read the password file " + file + ": " + error);
    std::string line = bytes.substr(0, bytes.find('\n'));
    wipeText(bytes);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty())
        throw std::runtime_error("the password file " + file + " starts with an empty line");
    return line;
}

const std::optional<std::string> &file()
{
    return passwordFile;
}
} // namespace PasswordOption

const GradebookKey *loadedKey()
{
    return lastKey.get();
}

bool isEncryptedFile(const std::string &path)
{
    std::string bytes, error;
    return readWholeFile(path, bytes, error) && isSealedGradebook(bytes);
}

Gradebook loadGradebook(const std::string &path)
{
    // A save of this file killed after it replaced the file gets its backup first.
    finishInterruptedSaves(path);
    // The records are decoded straight from the mapped file: most of a command's time is the
    // first touch of fresh pages, and a copy of the file would add one for every 4 KiB of it
    // (docs/performance.md, the command line as a whole process).
    MappedFile file;
    std::string error;
    if (!file.open(path, error))
        throw std::runtime_error(path + ": " + error);
    const std::string_view bytes = file.bytes();
    Gradebook gradebook;
    lastKey.reset();
    if (isSealedGradebook(bytes)) {
        SealedHeader header;
        if (!readSealedHeader(bytes, header, error))
            throw std::runtime_error(path + ": not a readable gradebook: " + error);
        std::string password = passwordFor(path);
        std::unique_ptr<GradebookKey> key = GradebookKey::derive(password, header);
        wipeText(password);
        if (!key)
            throw std::runtime_error(path + ": there is not enough memory for the password");
        std::string plain;
        if (!openSealedGradebook(bytes, *key, plain, error))
            throw std::runtime_error(path + ": " + error);
        if (!readGradebook(plain, FileFormat::Current, gradebook, error))
            throw std::runtime_error(path + ": not a readable gradebook: " + error);
        gradebook.password.clear();
        lastKey = std::move(key);
    } else if (!readGradebook(bytes, formatForPath(path), gradebook, error)) {
        throw std::runtime_error(path + ": not a readable gradebook: " + error);
    }
    // The commands go on with the repaired records, but never in silence: the file on the disk
    // still lacks the entries.
    if (gradebook.repaired)
        std::fprintf(stderr,
                     "quillane-cli: %s was damaged: some students lacked marks or attendance "
                     "entries of the class; they were added as not entered (the file is "
                     "unchanged)\n",
                     path.c_str());
    return gradebook;
}

void storeGradebook(const std::string &path, const Gradebook &gradebook)
{
    storeGradebookWith(path, gradebook, lastKey.get());
}

void storeGradebookWith(const std::string &path, const Gradebook &gradebook,
                        const GradebookKey *key)
{
    // A name ending in QLB would be read back as the older format.
    if (formatForPath(path) == FileFormat::Older)
        throw std::runtime_error(path + ": gradebooks are written as .QL2; choose a name "
                                        "that does not end in .QLB");
    std::string error;
    std::string bytes =
        key ? sealGradebook(writeGradebook(gradebook.cls, {}, gradebook.sortMode), *key)
            : writeGradebook(gradebook);
    if (!saveFileSafely(path, bytes, true, error))
        throw std::runtime_error(path + ": could not be saved: " + error);
}

std::runtime_error cannotWrite(const std::string &out, const std::string &reason)
{
    return std::runtime_error("cannot write " + out + ": " + reason);
}

void writeOutput(const std::string &out, const std::string &bytes)
{
    if (out == "-") {
        // Whether it all arrived is asked when the command ends (runReportingErrors).
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        return;
    }
    std::string error;
    if (!writeOutputFile(out, bytes, error))
        throw cannotWrite(out, error);
}
