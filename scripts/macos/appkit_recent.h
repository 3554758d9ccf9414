// AppKit names that GNUstep does not have, for the syntax check of the
// Objective-C++ files on Linux (make check-macos): the names of recent
// macOS releases mapped to GNUstep's older spelling of the same thing, and
// declarations of what GNUstep lacks, written as Apple documents them.
// What is declared here is checked against this file, not against AppKit.
#import <AppKit/AppKit.h>

#define NSEventMaskLeftMouseUp NSLeftMouseUpMask
#define NSEventMaskRightMouseUp NSRightMouseUpMask
#define NSEventMaskKeyDown NSKeyDownMask
#define NSEventTypeRightMouseUp NSRightMouseUp
#define NSEventModifierFlagControl NSControlKeyMask
#define NSEventModifierFlagOption NSAlternateKeyMask

// Apple event codes (four characters): the core suite and its "reopen".
enum : unsigned { kCoreEventClass = 'aevt', kAEReopenApplication = 'rapp' };

// Core Animation's layer, as far as the window shaping uses it.
@interface CALayer : NSObject
@property CGFloat cornerRadius;
@property BOOL masksToBounds;
@end

@interface NSView (KorvelCalques)
@property (readonly) CALayer* layer;
@end

@interface NSApplication (KorvelPolitique)
- (BOOL)setActivationPolicy:(NSApplicationActivationPolicy)politique;
@end

@interface NSView (KorvelCalque)
- (void)setWantsLayer:(BOOL)veut;
@end

@interface NSAppleEventManager (KorvelEvenements)
+ (NSAppleEventManager*)sharedAppleEventManager;
- (void)setEventHandler:(id)gestionnaire
            andSelector:(SEL)selecteur
          forEventClass:(unsigned)classe
             andEventID:(unsigned)identifiant;
@end

@interface NSStatusItem (KorvelBouton)
- (NSStatusBarButton*)button;
@end

@interface NSFont (KorvelChiffres)
+ (NSFont*)monospacedDigitSystemFontOfSize:(CGFloat)taille weight:(CGFloat)graisse;
@end

@interface NSImage (KorvelModele)
- (void)setTemplate:(BOOL)modele;
@end

@interface NSEvent (KorvelMoniteurs)
+ (id)addGlobalMonitorForEventsMatchingMask:(unsigned long long)masque handler:(void (^)(NSEvent*))gestionnaire;
+ (void)removeMonitor:(id)moniteur;
@end
