import { useEffect } from "react";
import { useSessionContext } from "../../app/session/sessionContext";

/** The sign-in screen. It asks the session for the kiosk configuration when it opens. */
export function LoginPage() {
  const { loadTotemConfig, totemConfig } = useSessionContext();
  useEffect(() => {
    void loadTotemConfig();
  }, [loadTotemConfig]);
  return (
    <main data-testid="login-page">
      <footer data-testid="login-footer">{totemConfig?.name ?? ""}</footer>
    </main>
  );
}
