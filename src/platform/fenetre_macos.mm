#import <AppKit/AppKit.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <utility>

#include "platform/fenetre.h"

// The Dock's "reopen" and the application's "un-hidden" events, posted to
// the event loop: AppKit's callbacks never touch the toolkit themselves.
@interface KorvelDock : NSObject {
    std::function<void()> rappel;
}
- (instancetype)initAvec:(std::function<void()>)r;
- (void)reouvrir:(NSAppleEventDescriptor*)evenement reponse:(NSAppleEventDescriptor*)reponse;
- (void)montree:(NSNotification*)note;
@end

@implementation KorvelDock
- (instancetype)initAvec:(std::function<void()>)r {
    if ((self = [super init])) rappel = std::move(r);
    return self;
}
- (void)poster {
    std::function<void()> r = rappel;
    if (r && qApp) QMetaObject::invokeMethod(qApp, r, Qt::QueuedConnection);
}
- (void)reouvrir:(NSAppleEventDescriptor*)evenement reponse:(NSAppleEventDescriptor*)reponse {
    (void)evenement;
    (void)reponse;
    [self poster];
}
- (void)montree:(NSNotification*)note {
    (void)note;
    [self poster];
}
@end

namespace korvel {

namespace {

// The NSWindow behind a Qt window: the window of its native view.
NSWindow* natif(QWidget* fenetre) {
    if (!fenetre) return nil;
    NSView* vue = reinterpret_cast<NSView*>(fenetre->window()->winId());
    return vue ? [vue window] : nil;
}

}  // namespace

void* fenetre_cocoa(QWidget* fenetre) {
    @try {
        return (__bridge void*)natif(fenetre);
    } @catch (NSException*) {
        return nullptr;
    }
}

bool arrondir_fenetre(QWidget* fenetre, double rayon) {
    @try {
        NSWindow* w = natif(fenetre);
        if (!w) return false;
        [w setOpaque:NO];
        [w setBackgroundColor:[NSColor clearColor]];
        NSView* contenu = [w contentView];
        [contenu setWantsLayer:YES];
        contenu.layer.cornerRadius = rayon;
        contenu.layer.masksToBounds = YES;
        return true;
    } @catch (NSException*) {
        return false;
    }
}

void rafraichir_ombre(QWidget* fenetre) {
    @try {
        NSWindow* w = natif(fenetre);
        [w invalidateShadow];
        [w display];
    } @catch (NSException*) {
    }
}

bool enlever_ombre_fenetre(QWidget* fenetre, bool fond_clair) {
    @try {
        NSWindow* w = natif(fenetre);
        if (!w) return false;
        [w setHasShadow:NO];
        if (fond_clair) {
            [w setOpaque:NO];
            [w setBackgroundColor:[NSColor clearColor]];
        }
        [w invalidateShadow];
        return true;
    } @catch (NSException*) {
        return false;
    }
}

bool suivre_tous_les_bureaux(QWidget* fenetre) {
    @try {
        NSWindow* w = natif(fenetre);
        if (!w) return false;
        [w setCollectionBehavior:[w collectionBehavior] | NSWindowCollectionBehaviorCanJoinAllSpaces |
                                 NSWindowCollectionBehaviorStationary |
                                 NSWindowCollectionBehaviorFullScreenAuxiliary];
        return true;
    } @catch (NSException*) {
        return false;
    }
}

void brancher_dock(std::function<void()> show_main) {
    @try {
        // Kept for the whole run: neither AppKit centre retains its handler.
        KorvelDock* dock = [[KorvelDock alloc] initAvec:std::move(show_main)];
        [[NSAppleEventManager sharedAppleEventManager] setEventHandler:dock
                                                           andSelector:@selector(reouvrir:reponse:)
                                                         forEventClass:kCoreEventClass
                                                            andEventID:kAEReopenApplication];
        [[NSNotificationCenter defaultCenter] addObserver:dock
                                                 selector:@selector(montree:)
                                                     name:NSApplicationDidUnhideNotification
                                                   object:nil];
    } @catch (NSException*) {
    }
}

}  // namespace korvel
