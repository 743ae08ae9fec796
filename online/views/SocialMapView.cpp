/*
 * Each picture travels through its own routine, which asks the image service for a request, waits
 * for it and hands the texture to the display found at registration. A slow or failed download
 * therefore holds up no other picture, and pictures may arrive in any order. Registration starts
 * the first pass over player and friends; a scene event can repeat it, while the relationships
 * signal repeats only the friends' part.
 */
#include "online/views/SocialMapView.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UIEvent.h"
#include "engine/web/WebRequest.h"

#include <utility>
#include <vector>

namespace Vostrel::Views {
namespace {

// The method is registered by name so that an event set up in the scene can call it.
const Engine::TypeRegistrar<SocialMapView, Engine::Component> s_view("SocialMapView", [](auto&) {
    Engine::UIEventMethods::Register("ShowImagesOnMap", &SocialMapView::ShowImagesOnMap);
});

struct FriendPicture {
    std::string url;
    int level = 0;
};

} // namespace

void SocialMapView::DeclareInjections(Platform::Ioc::Injections& in)
{
    GameView::DeclareInjections(in);
    in(relationshipStateModel)(relationshipsUpdateSignal)(socialStateModel)(socialImageReadySignal)(remoteImageService)(syncService);
}

void SocialMapView::AddListeners()
{
    GameView::AddListeners();
    if (relationshipsUpdateSignal)
        m_relationshipsConnection = relationshipsUpdateSignal->AddListener(*this, [this] { OnRelationshipsUpdated(); });
    if (socialImageReadySignal)
        m_imageConnection =
            socialImageReadySignal->AddListener(*this, [this](const std::string& value) { OnSocialImageReady(value); });
}

void SocialMapView::RemoveListeners()
{
    GameView::RemoveListeners();
    m_relationshipsConnection.Disconnect();
    m_imageConnection.Disconnect();
}

void SocialMapView::OnRegister()
{
    GameView::OnRegister();
    m_displayer = GetSceneObject()->GetComponent<IMapImagesDisplayer>();
    // The interface pointer alone cannot tell whether its object still exists, so the same object
    // is also kept as a component reference, which ShowImage tests before drawing.
    m_displayerComponent = dynamic_cast<Engine::Component*>(m_displayer);
    if (!m_displayer)
        Engine::Debug::LogError("Cannot find a behaviour implementing the map images displayer interface");
    ShowImagesOnMap();
}

void SocialMapView::ShowImagesOnMap()
{
    ShowPlayerImage();
    ShowFriendsImages();
}

void SocialMapView::OnRelationshipsUpdated()
{
    Engine::Debug::Log("MapView.OnRelationshipsUpdated triggered - Attempt to display friends images");
    ShowFriendsImages();
}

void SocialMapView::ShowPlayerImage()
{
    // Without a sync service the level is 0, which ShowImage does not draw.
    const int level = syncService ? syncService->GetMaxProgress() : 0;
    if (socialStateModel && socialStateModel->HasProfileImage())
        StartRoutine(ShowImage(socialStateModel->GetProfileImage().value, level));
}

void SocialMapView::ShowFriendsImages()
{
    if (!relationshipStateModel)
        return;
    Engine::Debug::LogWarning("MapPlayerView: Getting list of friends. Friend count " +
                              std::to_string(relationshipStateModel->GetFriendCount()));
    StartRoutine(ShowFriendsImagesCoro());
}

Engine::Routine SocialMapView::ShowFriendsImagesCoro()
{
    Engine::Debug::LogWarning("MapPlayerView: Showing image thumbnails of friends per level");
    // Urls and levels are copied out first, so the loop that starts the routines does not walk the
    // model's own rows.
    std::vector<FriendPicture> pictures;
    if (relationshipStateModel)
        for (const RelationshipStateData& row : relationshipStateModel->GetAllSharedState())
            pictures.push_back({relationshipStateModel->GetFriendImage(row.id),
                                static_cast<int>(relationshipStateModel->GetFriendMaxLevel(row.id))});
    for (FriendPicture& picture : pictures)
        StartRoutine(ShowImage(std::move(picture.url), picture.level));
    co_yield Engine::WaitForNextFrame{};
}

// The url is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Engine::Routine SocialMapView::ShowImage(std::string url, int level)
{
    if (url.empty() || !remoteImageService)
        co_return;
    std::shared_ptr<Engine::WebRequest> www = remoteImageService->getCachedWWW(url);
    if (!www)
        co_return;
    std::shared_ptr<Engine::AsyncOperation> sending = www->SendWebRequest();
    co_yield sending;
    std::shared_ptr<Engine::Texture2D> texture = RemoteImageService::TextureOf(*www);
    // The display is tested only after the wait, since it may have been destroyed during the
    // download.
    if (texture && level > 0 && m_displayerComponent)
        m_displayer->DisplayImageForLevel(level, std::move(texture));
}

} // namespace Vostrel::Views
