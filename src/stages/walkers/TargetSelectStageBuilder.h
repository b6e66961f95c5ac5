#pragma once
// The walker stage's root (stage kind 1): the shared stage life cycle, plus what the walker stage
// binds once its stage instance stands (lead walker, approaching character, contact actors,
// partner-seeking walkers, tally targets, the selection marker), the player's selection and
// triggering of targets, and four shared effect cooldowns that the stage's contact props read and
// raise. The characters decide the stage themselves; the first outcome claimed stands.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/builders/StageBuilder.h"

namespace jiffy {

class AnimatedContactActor;
class ApproachingCharacter;
class TallyTarget;
class WalkerCharacterB;
class WalkerCharacterBase;
class WorldToCanvasMarker;

// Who has decided the stage first: a lead walker, an approaching character or both may start a
// closing sequence, but only the first one's outcome is written.
enum class WalkerOutcome { Open, Cleared, Failed };

class TargetSelectStageBuilder : public StageBuilder {
public:
    static constexpr float kEffectCooldownStep = 0.1f;
    static constexpr float kFirstCone = 90.0f, kConeWidening = 22.5f;

    // Content fields.
    std::string selectionMarkerPrefab;
    std::string startBannerPrefab;

    eng::Handle<WalkerCharacterBase> LeadWalker;
    eng::Handle<ApproachingCharacter> Approacher;
    std::vector<eng::Handle<AnimatedContactActor>> ContactActors;
    std::vector<eng::Handle<WalkerCharacterB>> PartnerWalkers;
    eng::Handle<WorldToCanvasMarker> SelectionMarker;
    float EffectCooldownA = 0, EffectCooldownB = 0, EffectCooldownC = 0, EffectCooldownD = 0;
    std::vector<eng::Handle<TallyTarget>> Targets;
    int SelectedIndex = 0;
    WalkerOutcome Outcome = WalkerOutcome::Open;

    static void Fields(eng::FieldList<TargetSelectStageBuilder>& f);

    void Update() override;

    // Queries of the stage's actors.
    int CountLiveA() const;  // live partner-seeking walkers
    int CountLiveB() const;  // live contact actors
    AnimatedContactActor* GroupCentreActor() const;
    AnimatedContactActor* NearestActorInX(glm::vec3 point) const;
    AnimatedContactActor* FarthestActorInX(glm::vec3 point) const;
    bool IsSelected(const TallyTarget* target) const;
    void Select(const TallyTarget* target);
    int IndexOfTarget(const TallyTarget* target) const;
    // Claims the stage's outcome for an actor that starts its closing sequence: true when the stage
    // was still open or already had this outcome; false when the other outcome came first.
    bool ClaimOutcome(bool cleared);

    // Binding.
    static eng::GameObject* FindByName(const std::vector<eng::GameObject*>& objects, std::string_view text);
    static WalkerCharacterBase* BindLeadWalker(const std::vector<eng::GameObject*>& objects);
    static ApproachingCharacter* BindApproachingCharacter(const std::vector<eng::GameObject*>& objects);
    static std::vector<eng::Handle<AnimatedContactActor>> CollectContactActors(
        const std::vector<eng::GameObject*>& objects);
    static std::vector<eng::Handle<WalkerCharacterB>> CollectPartnerWalkers(
        const std::vector<eng::GameObject*>& objects);

    // Selection.
    TallyTarget* TargetAt(int index) const;  // null for an index outside the list or a gone target
    bool IsSelectable(int index) const;
    bool IsSelectedSelectable() const { return IsSelectable(SelectedIndex); }
    bool SelectNearestTarget();
    bool DirectionalPick(int direction);
    int CycleSelection(int step) const;
    void HandleSelectionInput();
    bool TryActivateSelected();
    void UpdateSelectionMarker();
    void HideMarkerIfSelected();
    void TickTimers(float dt);

    static bool IsWithinCone(int direction, float bearing, float cone);
    static float Bearing(glm::vec2 from, glm::vec2 to);
    static float SquaredDistanceXY(glm::vec3 from, glm::vec3 to);

protected:
    StageBuilderSettings Settings() const override;
    void SetSlot(GameManager& gm, bool filled) override;
    void OnBuilderStart() override;
    void OnStageSpawned() override;
    void OnPlayBegun() override;
    void PlayFrame(bool fadeSettled, bool decided) override;
    void OnStageOver() override;

private:
    glm::vec3 AnchorOf(int index) const;
};

}  // namespace jiffy
