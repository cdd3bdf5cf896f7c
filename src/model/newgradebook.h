#pragma once

#include "gradebook.h"

#include <string>
#include <vector>

// A category every term of a new gradebook gets.
struct WizardCategory {
    std::string name{};
    int weight = 100;
};

// What the new-gradebook wizard asks.
struct WizardAnswers {
    std::string courseName{};
    int credits = 5;
    std::string teacherName{};
    std::string termWord = "Term";
    int terms = 2;                            // besides the year overview
    std::vector<WizardCategory> categories{}; // of every term, after its overview
};

// "New Class" with course "0" and the year overview.
Gradebook makeBlankGradebook();
// The year overview and `terms` terms named "<word> 1", "<word> 2", ..., each with its
// overview category and then the wizard's categories.
Gradebook makeWizardGradebook(const WizardAnswers &answers);

// What copying the categories of one term to the others did, counted over all the other terms.
struct CategoryCopy {
    int added = 0;   // categories the term lacked, added at its end
    int updated = 0; // categories of the same name whose weight changed
};

// Whether a term other than the year overview and `from` has categories besides its overview.
bool otherTermsHaveCategories(const CClass &cls, int from);
// Gives every term except the year overview and `from` the categories of term `from`: a
// category of the same name takes the weight of `from`'s (the first such category for each of
// `from`'s; a name that `from` holds twice matches two), a category the term lacks is added at
// its end with name, weight and notes, and nothing is removed: a term's other categories, all
// assignments and all marks stay. Leaves the class's current term as it was.
CategoryCopy copyCategoriesToOtherTerms(CClass &cls, int from);
