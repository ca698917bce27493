#pragma once

class MainForm;
class AboutForm;

// The two window references of the program; no behaviour.
struct GlobalForms {
    static inline MainForm* MainWindow = nullptr;
    static inline AboutForm* AboutWindow = nullptr;
};
