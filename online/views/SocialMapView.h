#pragma once

// The friends' pictures on the level map: the player's own picture at the highest level reached,
// and each friend's at theirs, handed to the map-picture display on the same scene object. The
// friends' pictures are shown again when the relationships are updated. A picture that does not
// arrive, or a level of 0, is skipped.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/data/ModelServices.h"
#include "framework/data/SocialStateModel.h"
#include "framework/kernel/GameView.h"
#include "online/liveops/RemoteImageService.h"

#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Vostrel::Views {

// The component of the map that draws a picture at a level's place.
class IMapImagesDisplayer {
public:
    virtual ~IMapImagesDisplayer() = default;
    virtual void DisplayImageForLevel(int level, std::shared_ptr<Engine::Texture2D> texture) = 0;
};

class SocialMapView : public GameView {
public:
    void DeclareInjections(Platform::Ioc::Injections& in) override;
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // The player's picture, then the friends'.
    void ShowImagesOnMap();
    void OnRelationshipsUpdated();
    void OnSocialImageReady(const std::string& /*imageValue*/) {}

    // Injected.
    std::shared_ptr<RelationshipStateModel> relationshipStateModel;
    std::shared_ptr<RelationshipsUpdateSignal> relationshipsUpdateSignal;
    std::shared_ptr<SocialStateModel> socialStateModel;
    std::shared_ptr<SocialImageReadySignal> socialImageReadySignal;
    std::shared_ptr<RemoteImageService> remoteImageService;
    std::shared_ptr<Data::ISyncService> syncService;

private:
    void ShowPlayerImage();
    void ShowFriendsImages();
    Engine::Routine ShowFriendsImagesCoro();
    Engine::Routine ShowImage(std::string url, int level);

    // The display and its component, which reads as null once it is destroyed.
    IMapImagesDisplayer* m_displayer = nullptr;
    Engine::Ref<Engine::Component> m_displayerComponent;
    Platform::Ioc::Connection m_relationshipsConnection;
    Platform::Ioc::Connection m_imageConnection;
};

} // namespace Vostrel::Views
