#pragma once

#include <xlsxwriter.h>

#include <string>

// libxlsxwriter, loaded when a workbook is first written instead of when a program starts:
// with the libraries it brings (libcrypto, minizip, zlib) it would be half the start-up time
// of quillane-cli, whose other commands never write a workbook. Only the functions the export
// uses are looked up.
struct XlsxWriterLibrary {
    decltype(&::workbook_new) workbookNew = nullptr;
    decltype(&::workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&::workbook_add_format) addFormat = nullptr;
    decltype(&::workbook_close) close = nullptr;
    decltype(&::format_set_bold) setBold = nullptr;
    decltype(&::format_set_num_format) setNumberFormat = nullptr;
    decltype(&::worksheet_write_number) writeNumber = nullptr;
    decltype(&::worksheet_write_string) writeString = nullptr;
    decltype(&::worksheet_freeze_panes) freezePanes = nullptr;
    decltype(&::worksheet_write_comment) writeComment = nullptr;
    decltype(&::lxw_strerror) errorText = nullptr;

    // The library, loaded on the first call and kept; none, with the reason in `error`, when
    // it is not installed or lacks a function.
    static const XlsxWriterLibrary *load(std::string &error);
};
