#pragma once

#include <QString>

#include <string>

// A text the core made for the window (an import's refusal, a table's summary
// line), in the window's language: each line in one of the core's known forms
// is translated with its figures and names as they were, any other line stays
// as the core wrote it. In English the text comes back unchanged. Log lines
// never pass here: they stay English for scripts and bug reports.
QString CoreText(const std::string& text);
