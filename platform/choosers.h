// The drawn file and colour choosers behind platform/dialogs.h (platform
// sources only).
#pragma once
#include "platform/dialogs.h"
#include "platform/modal.h"

#include <string>
#include <vector>

namespace plat {

// What a typed name comes to in the file chooser.
enum FileVerdict { kFileChosen, kFileFolder, kFileEmpty, kFileTooLong, kFileNotFound, kFileNoFolder };

// Full names at most kMaxPath - 1 bytes long.
const int kMaxPath = 256;

// Absolute, with "." and ".." taken out and no trailing "/" (but "/").
std::string NormalPath(const std::string& path);

// What the choosers share: closed once done, chosen when closed with a
// choice; in test mode scripted_ plays the scripted answer (1) or Esc (2).
class Chooser : public ModalWidget {
public:
    void ScriptCancel() { scripted_ = 2; }
    int Chosen() const { return chosen_; }
    int Done() const override { return done_; }
    void Cancel() override { done_ = 1; chosen_ = 0; }

protected:
    int done_ = 0, chosen_ = 0;
    int scripted_ = 0;
};

class FileChooser : public Chooser {
public:
    // initial: the initial name (its folder, else the current one, is where
    // the chooser starts; its file part fills the name line). limit: the
    // room for the result with its terminator.
    FileChooser(int save, const char* initial, int limit);
    // The verdict on a typed name (absolute, or relative to the folder
    // shown); full receives the full name.
    FileVerdict Judge(const std::string& typed, std::string* full) const;
    static const char* Why(FileVerdict v);
    // Test mode: the answer to play (a typed path then OK), or Esc.
    void ScriptPath(const std::string& path) { scriptPath_ = path; scripted_ = 1; }
    const std::string& Result() const { return result_; }
    const std::string& Folder() const { return folder_; }

    void Draw(int w, int h) override;
    int Input(const Msg& m) override;
    int Script(Wnd wnd, int pass) override;
    void Resized(int w, int h) override;
    const char* Name() const override { return "file chooser"; }
    int Control(const char* name, int index, UiBox* out) const override;

private:
    struct Entry {
        std::string name;  // file-system bytes; ".." for the parent
        int folder;
    };
    void Enter(const std::string& folder);
    void Select(int i);
    void Accept(const std::string& typed);
    void ShowRow(int i);
    int Rows() const;

    int save_, limit_;
    std::string folder_, name_, message_, result_;
    std::vector<Entry> entries_;
    int sel_ = -1, top_ = 0;
    int lastClickRow_ = -1;
    unsigned lastClickMs_ = 0;
    UiBox box_ = {}, list_ = {}, nameBox_ = {}, filterBox_ = {}, ok_ = {}, cancel_ = {};
    std::string scriptPath_;
};

class ColourChooser : public Chooser {
public:
    // rgb: 0xBBGGRR; custom: 16 colours or null.
    ColourChooser(unsigned rgb, const unsigned* custom);
    void ScriptColour(unsigned rgb) { scriptRgb_ = rgb & 0xFFFFFF; scripted_ = 1; }
    unsigned Rgb() const { return rgb_; }
    const unsigned* Custom() const { return custom_; }

    void Draw(int w, int h) override;
    int Input(const Msg& m) override;
    int Script(Wnd wnd, int pass) override;
    void Resized(int w, int h) override;
    const char* Name() const override { return "colour chooser"; }
    int Control(const char* name, int index, UiBox* out) const override;

private:
    // Basic colour i (0..47), custom i (0..15), field i (0..5: hue,
    // saturation, lightness, red, green, blue), buttons 0 OK, 1 Cancel, 2 add
    // to custom colours.
    UiBox BasicBox(int i) const;
    UiBox CustomBox(int i) const;
    UiBox FieldBox(int i) const;
    UiBox ButtonBox(int i) const;
    void SetRgb(unsigned rgb, int keepField);
    void SetHls(int h, int l, int s, int keepField);
    void FieldTyped(int f);
    void FieldsFromColour(int keepField);
    int Press(int px, int py);
    int Drag(int px, int py);

    unsigned old_, rgb_;
    unsigned custom_[16];
    int hue_ = 0, lum_ = 0, sat_ = 0;
    std::string fields_[6];
    int focus_ = -1, selectAll_ = 0;
    int slot_ = 0;  // custom slot last clicked
    int drag_ = 0;  // 1 hue-saturation field, 2 lightness bar
    UiBox box_ = {};
    unsigned scriptRgb_ = 0;
};

}  // namespace plat
