#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/core/DateTime.h"
#include "engine/core/RecordFields.h"
#include "engine/core/Ref.h"
#include "game/liveops/offers/SpecialOfferData.h"
#include "game/liveops/store/IAPProduct.h"

class IAPInfo;
class SpecialOfferBase;

// A subscriber of an offer's changes: the offer, and whether it now presents a product.
using OfferEventHandler = std::function<void(SpecialOfferBase* specialOffer, bool isSpecialOffer)>;

// A special offer (a content asset of the catalogue): which product is on offer now and until
// when. The store manager gives it the catalogue, runs `Initialize` once and `Update` every
// frame. Its run-time state belongs to the shared asset. Times come from `OfferClock`.
class SpecialOfferBase : public engine::ContentRecord, public IProduct {
public:
    std::string id;
    IAPInfo* iapInfo = nullptr;  // set by the store manager before Initialize

    SALTREIGN_RECORD("Quorvale.IAP.SpecialOffers.SpecialOfferBase", id)

    std::string ID() const override { return id; }
    void SetID(const std::string& value) override { id = value; }

    virtual bool IsSpecialOffer() const = 0;
    virtual void SetIsSpecialOffer(bool) {}
    // True when every id of the list is owned (a missing product counts as owned).
    virtual bool IsProductPurchased(const std::vector<std::string>& productIds) const;
    bool IsProductPurchased(const std::string& productId) const;
    virtual void Update() {}
    virtual engine::DateTime GetEndTime() const { return engine::DateTime(); }
    virtual IAPProduct* GetProduct() = 0;
    template <class T>
    T* GetProduct() {
        return dynamic_cast<T*>(GetProduct());
    }

    // Subscribers with an owner; the same owner subscribes once, and a destroyed owner is
    // dropped and never called.
    void AddOnNewOffer(const engine::Object* owner, OfferEventHandler handler);
    void RemoveOnNewOffer(const engine::Object* owner);
    void CallNewOfferEvent(SpecialOfferBase* specialOffer, bool isSpecialOffer);

    // Drops the run-time state (subscribers, loaded records): the offer as loaded (tests).
    virtual void ResetRunTimeState();

    // The open offer blockers of the process; never below 0.
    static void AddOfferBlocker();
    static void RemoveOfferBlocker();
    static void ClearOfferBlockers();
    static bool SpecialOffersBlocked();
    static int OfferBlockerCount();

protected:
    void RaiseNewOffer(bool isSpecialOffer) { CallNewOfferEvent(this, isSpecialOffer); }

private:
    struct Subscriber {
        engine::Ref<engine::Object> owner;
        const engine::Object* key = nullptr;
        OfferEventHandler handler;
    };
    std::vector<Subscriber> onNewOffer_;
};
