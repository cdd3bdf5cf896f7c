/*
 * Loads the spreadsheet library with dlopen on the first request and fills one shared table of
 * function pointers from it. load() does this work once, in the initializer of a static string
 * that keeps the reason for a failure. Later calls only read that string, then hand out the table
 * or null.
 */
#include "xlsxwriterlibrary.h"

#include <dlfcn.h>

namespace
{
// The SONAME of the library the build found, which the package also depends on by it.
const char *libraryName = QUILLANE_XLSXWRITER_SONAME;

// The pointer type is taken from the field passed in, so the cast follows the declaration in the
// library's own header.
template <typename Function> bool resolve(void *handle, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

// Fills `library` from the loaded library; the name of the first function missing, if any.
std::string resolveAll(void *handle, XlsxWriterLibrary &library)
{
    const struct {
        const char *name;
        bool found;
    } functions[] = {
        {"workbook_new", resolve(handle, "workbook_new", library.workbookNew)},
        {"workbook_add_worksheet", resolve(handle, "workbook_add_worksheet", library.addWorksheet)},
        {"workbook_add_format", resolve(handle, "workbook_add_format", library.addFormat)},
        {"workbook_close", resolve(handle, "workbook_close", library.close)},
        {"format_set_bold", resolve(handle, "format_set_bold", library.setBold)},
        {"format_set_num_format",
         resolve(handle, "format_set_num_format", library.setNumberFormat)},
        {"worksheet_write_number", resolve(handle, "worksheet_write_number", library.writeNumber)},
        {"worksheet_write_string", resolve(handle, "worksheet_write_string", library.writeString)},
        {"worksheet_freeze_panes", resolve(handle, "worksheet_freeze_panes", library.freezePanes)},
        {"worksheet_write_comment",
         resolve(handle, "worksheet_write_comment", library.writeComment)},
        {"lxw_strerror", resolve(handle, "lxw_strerror", library.errorText)},
    };
    // All the lookups have run by now; the order of the table decides which missing function is
    // named.
    for (const auto &function : functions)
        if (!function.found)
            return function.name;
    return {};
}
} // namespace

const XlsxWriterLibrary *XlsxWriterLibrary::load(std::string &error)
{
    static XlsxWriterLibrary library;
    static std::string failure = [] {
        // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of an export. The
        // handle is not closed, because the pointers in the table are valid only while the library
        // stays loaded.
        void *handle = ::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char *reason = ::dlerror();
            return std::string("the spreadsheet library ") + libraryName +
                   " could not be loaded: " + (reason ? reason : "unknown reason");
        }
        const std::string missing = resolveAll(handle, library);
        return missing.empty()
                   ? std::string()
                   : std::string("the spreadsheet library ") + libraryName + " lacks " + missing;
    }();
    // A failure is remembered like a success: a library installed later is found only after a
    // restart.
    if (!failure.empty()) {
        error = failure;
        return nullptr;
    }
    return &library;
}
