// The boxes that are shown, in the order of showing.
#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "shell/ui/infobox.h"
#include "shell/ui/lang.h"

namespace {

constexpr int INFOBOX_Z = 6;

// The newest is last.
std::vector<engine::Ref<InfoBox>> infobox_root;

InfoBox* newest_of_kind(int kind) {
    // Searches from the back, so of several boxes of one kind the one shown last is found.
    const auto newest = std::find_if(infobox_root.rbegin(), infobox_root.rend(),
                                     [kind](const InfoBox* box) { return box->infobox_type == kind; });
    return newest == infobox_root.rend() ? nullptr : newest->get();
}

// Takes its own reference by value. The callers pass the list's last element or a plain pointer,
// and erasing the entry would otherwise leave nothing here to keep the box alive for the two calls
// that follow.
void close(engine::Ref<InfoBox> box) {
    std::erase_if(infobox_root, [&box](const InfoBox* listed) { return listed == box.get(); });
    box->remove_all_children();
    box->remove_from_parent();
}

void warn_of_empty_list() { engine::log("Warning, pop_infobox, infobox_root.next is null\n"); }

}  // namespace

void infobox_show(int kind, engine::Node* parent, const char* title, const char* text, int priority) {
    auto* box = engine::make<InfoBox>();
    // The box is built before it is listed, so a builder that asks for the top box still gets the
    // previous one.
    box->infobox_init(kind, title, text, priority);
    if (!parent) return;
    infobox_root.emplace_back(box);
    parent->add_child(box, INFOBOX_Z);
}

void fcm_infobox_show(int kind, engine::Node* parent, const char* title, const char* text) {
    // Checked before anything is built, so a second real-name box cannot cover the form that the
    // player is filling in.
    if (get_exist_native_fcm_infobox_num() > 0) {
        engine::log("fcm_infobox_show, type=%d, but there has exist one, just return\n", kind);
        return;
    }
    infobox_show(kind, parent, title, text);
}

void infobox_show_message(int kind, engine::Node* parent, const char* text) {
    infobox_show(kind, parent, g_lang_txt[TXT_MESSAGE], text);
}

void test_infobox(engine::Node* parent) {
    infobox_show(INFOBOX_JUSTSHOW, parent, "info", g_lang_txt[TXT_MAGIC_ARMOR_INFO]);
}

void del_infobox() {
    if (infobox_root.empty()) {
        warn_of_empty_list();
        return;
    }
    close(infobox_root.back());
}

void del_all_infobox() {
    while (!infobox_root.empty()) close(infobox_root.back());
    // The list is empty at this point, so the message is logged on every call, also after boxes
    // were closed.
    warn_of_empty_list();
}

bool del_infobox_by_kind(int kind) {
    InfoBox* box = newest_of_kind(kind);
    if (!box) return false;
    close(box);
    return true;
}

void infobox_button_exit_click() {
    engine::log("infobox_button_exit_click\n");
    // Closes the newest box without asking which button was pressed. This fits because the
    // backdrop of the newest box keeps touches from the boxes beneath it.
    del_infobox();
}

InfoBox* get_top_infobox() { return infobox_root.empty() ? nullptr : infobox_root.back().get(); }

int get_top_infobox_type() {
    if (const InfoBox* box = get_top_infobox()) return box->infobox_type;
    engine::log("Error, get_top_infobox_type, top infobox is null\n");
    // An empty list gives 0 and a log line. To tell whether a box is shown at all, test
    // get_top_infobox() for null.
    return 0;
}

int get_exist_native_fcm_infobox_num() {
    return static_cast<int>(std::ranges::count_if(infobox_root, [](const InfoBox* box) {
        // Relies on the order of the enum: a kind inserted between these two is counted as a
        // real-name box and makes fcm_infobox_show refuse to open another.
        return box->infobox_type >= INFOBOX_NATIVE_FCM_USR_REG && box->infobox_type <= INFOBOX_NATIVE_FCM_DO_NOT_SERVE;
    }));
}

engine::EditBox* get_person_name_edit_box() {
    // Null when no form is open. Otherwise the edit box belongs to the form, so the pointer should
    // be fetched anew and not kept after the form closes.
    const InfoBox* form = newest_of_kind(INFOBOX_NATIVE_FCM_INPUTBOX);
    return form ? form->editbox_person_name : nullptr;
}

engine::EditBox* get_person_id_edit_box() {
    const InfoBox* form = newest_of_kind(INFOBOX_NATIVE_FCM_INPUTBOX);
    return form ? form->editbox_person_id : nullptr;
}

void list_all_infobox() {
    // The index is unsigned, so it is tested before it is lowered. Three boxes are visited as 2,
    // 1, 0, the newest first, and an empty list is not entered.
    for (std::size_t i = infobox_root.size(); i-- > 0;) {
        engine::log("list_all_infobox:infobox_type = %d\n", infobox_root[i]->infobox_type);
    }
}
