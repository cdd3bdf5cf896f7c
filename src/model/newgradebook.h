#pragma once

#include "gradebook.h"

#include <string>

// What the new-gradebook wizard asks.
struct WizardAnswers {
    std::string courseName{};
    int credits = 5;
    std::string teacherName{};
    std::string termWord = "Term";
    int terms = 2; // besides the year overview
};

// "New Class" with course "0" and the year overview.
Gradebook makeBlankGradebook();
// The year overview and `terms` terms named "<word> 1", "<word> 2", ..., each with its
// overview category.
Gradebook makeWizardGradebook(const WizardAnswers &answers);
