/*
 * Offers a rewarded video and pays diamonds when it has been watched to the end. Start adds this
 * object as listener and begins a routine that sets up the service and reschedules itself.
 * ShowRevAd plays the video, and the outcome comes back through On_finish, where the reward is
 * paid.
 */
#include "menu/Ads_manager.h"
#include "core/Game_config.h"
#include "core/Messages.h"
#include "core/Variables.h"
#include "platform/App_services.h"
#include "text/Text_manager.h"

#include <algorithm>

Ads_manager::Ads_manager(Game_context& g) : Controller(g), local(ctx.app.sched) {
    auto sec = ctx.config.Section("ads");
    gameId = ctx.config.String(sec, "game_id");
    if (gameId.size() != 7 ||
        !std::all_of(gameId.begin(), gameId.end(), [](char c) { return c >= '0' && c <= '9'; }))
        ctx.config.Fail(sec, "game_id must be seven decimal digits, got \"" + gameId + "\"");

    panel.diamond.kind = "diamond";
    panel.msg_txt.heading = true;
    panel.close_btn.heading = true;
    panel.ad_btn.same_line = true;
    panel.close_btn.on_click = [this] { panel.Hide(); };
    panel.ad_btn.on_click = [this] { ShowRevAd(); };
    panel.on_show = [this] {
        panel.close_btn.caption = text.close;
        panel.ad_btn.caption = text.watch_ad_btn;
        panel.msg_txt.text = text.diamond_msg_txt;
        Show_btn();
    };
    // The not-enough-diamonds panel's get button leads here.
    msg.on_get_diamonds = [this] { panel.Show(); };
}

// The timer, the service and the message panel each hold a way back to this object, so all three
// are undone before it goes.
Ads_manager::~Ads_manager() {
    ctx.app.sched.Cancel(routine_id_);
    service->Remove_listener(this);
    msg.on_get_diamonds = nullptr;
}

void Ads_manager::Start() {
    // Listening starts before the first Initialise, so that no event from it is missed.
    service->Add_listener(this);
    Service_routine();
}

// The new service is not initialised here but on the routine's next run, up to 120 seconds later.
// It is not owned and must outlive its use here.
void Ads_manager::Use_service(Advert_service& s) {
    service->Remove_listener(this);
    service = &s;
    service->Add_listener(this);
}

void Ads_manager::Service_routine() {
    if (service->Supported()) service->Initialise(gameId, false);
    // Reschedules even when the service is unsupported, so one put in later is still picked up.
    // The new id is kept for the destructor to cancel.
    routine_id_ = ctx.app.sched.After(kReinit_seconds, [this] { Service_routine(); });
}

void Ads_manager::Show_btn() {
    ad_btn.visible = service->Is_ready(rew_vid);
}

void Ads_manager::ShowRevAd() {
    // Asked again because readiness may have changed since the button was drawn, and the command
    // can arrive without the button.
    if (!service->Is_ready(rew_vid)) {
        msg.Standart_msg(text.ad_error_txt);
        return;
    }
    service->Show(rew_vid);
}

// Results for other placements are ignored. A failed or skipped video gets a notice and no
// diamonds.
void Ads_manager::On_finish(const std::string& placement, Show_result result) {
    if (placement != rew_vid) return;
    switch (result) {
        case Show_result::Failed:
            msg.Standart_msg(text.ad_error_txt);
            break;
        case Show_result::Skipped:
            msg.Standart_msg(text.ad_skipped_txt);
            break;
        case Show_result::Finished:
            V.Increase_diamonds(kReward);
            break;
    }
}

void Ads_manager::Register(Commands& c) {
    c.Add("Ads_manager.ShowRevAd", this, &Ads_manager::ShowRevAd);
    c.Add_panel("Ads_manager", panel);
    c.Add_panel("Buy_tbl_txt", panel);
    c.Add_panel("ad_break", local.break_panel);
    // The not-enough-diamonds panel's two buttons.
    c.Add("Messages.Get_diamonds", &msg, &Messages::Get_diamonds);
    c.Add("Messages.Close_no_diam", &msg, &Messages::Close_no_diam);
}
