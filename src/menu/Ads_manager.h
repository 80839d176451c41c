#pragma once
// Rewarded adverts for diamonds: keeps the advert service initialised while
// the game scene runs, shows the diamond panel's watch-advert button when a
// video is ready, and pays 5 diamonds for a video watched to the end.
#include <string>

#include "core/Controller.h"
#include "platform/Advert_service.h"
#include "platform/Scheduler.h"
#include "platform/Ui_model.h"

class Ads_manager : public Controller, public Advert_listener {
public:
    // The service is asked again this often, as an advert network drops an
    // idle session after a while.
    static constexpr double kReinit_seconds = 120.0;
    static constexpr int kReward = 5;

    explicit Ads_manager(Game_context& g);
    ~Ads_manager() override;

    // Scene start: listen to the service and start the service routine.
    void Start();
    // Puts another service in place of the shipped one (tests); keeps the
    // routine running against the new one.
    void Use_service(Advert_service& s);

    void Show_btn();
    // The watch-advert button.
    void ShowRevAd();

    void On_ready(const std::string&) override {}
    void On_error(const std::string&) override {}
    void On_start(const std::string&) override {}
    void On_finish(const std::string& placement, Show_result result) override;

    void Register(Commands& c) override;

    std::string gameId;
    std::string rew_vid = Local_advert_service::kRewarded;

    // The diamond panel.
    struct Buy_tbl : Panel {
        Buy_tbl() : Panel("Buy_tbl_txt") {}
        Image diamond{this, "diamond"};
        Label msg_txt{this, "msg_txt"};
        Button close_btn{this, "close_btn"};
        Button ad_btn{this, "ad_btn"};
    } panel;
    Button& ad_btn = panel.ad_btn;

    Local_advert_service local;
    Advert_service* service = &local;

private:
    void Service_routine();
    Scheduler::Id routine_id_ = 0;
};
