#pragma once

// What the tests of quillane-cli share: running it as a process in a folder of their own, and a
// small graded class.

#include "filestorage.h"
#include "gradebookformat.h"
#include "newgradebook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

// What a shell command writes on its standard output; its exit status into `status`.
inline std::string commandOutput(const std::string &command, int *status = nullptr)
{
    FILE *pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    const int result = pclose(pipe);
    if (status)
        *status = result;
    return out;
}

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

class Cli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillane-cli-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const std::string &name) const { return folder + "/" + name; }

    // Runs quillane-cli with `arguments`, in the environment with `environment` added
    // ("NAME=value ...").
    CliResult run(const std::string &arguments, const std::string &environment = "")
    {
        const std::string errFile = path("stderr.txt");
        int status = 0;
        const std::string out =
            commandOutput((environment.empty() ? "" : "env " + environment + " ") +
                              std::string(QUILLANE_CLI) + " " + arguments + " 2>" + errFile,
                          &status);
        std::string err, error;
        readWholeFile(errFile, err, error);
        std::filesystem::remove(errFile);
        return {WEXITSTATUS(status), out, err};
    }

    static void expectOneLineError(const CliResult &r)
    {
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("quillane-cli: ", 0), 0u) << r.err;
    }

    std::string folder;
};

// Ann, Bob and Cy in one term with one category of two assignments (10 and 50 points).
inline Gradebook gradedClass()
{
    Gradebook g;
    std::string error;
    WizardAnswers answers;
    answers.terms = 1;
    g = makeWizardGradebook(answers);
    CClass &cls = g.cls;
    cls.m_nCurrentTerm = 1;
    cls.AddGroup();
    cls.GetGroupDefinition(1)->m_strName = "Quizzes";
    cls.AddAssignment("0", "Q1", 1).m_fMaxPoints = 10;
    cls.AddAssignment("0", "Q2", 1).m_fMaxPoints = 50;
    cls.GetGroupDefinition(1)->GetAssignment(1)->m_nWeight = 50;
    const char *names[][3] = {{"S3", "Cy", "8"}, {"S1", "Ann", "*"}, {"S2", "Bob", "9.5"}};
    for (auto &n : names) {
        CStudent &s = cls.AddStudent(n[0], n[1]);
        s.m_strLastName = "Ng";
        s.GetAssignment(0, 1, 1)->SetText(n[2]);
    }
    cls.GetStudent(0).GetAssignment(1, 1, 1)->SetText("45");
    cls.m_nCurrentTerm = 0;
    return g;
}
