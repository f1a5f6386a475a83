import { useEffect, useState } from "react";
import { getAppVersion } from "../../app/native";

/** The application version the shell reports, asked once on mount; empty until (or unless) it answers. */
export function useAppVersion(): string {
  const [version, setVersion] = useState("");
  useEffect(() => {
    let live = true;
    getAppVersion()
      .then((value) => {
        if (live && typeof value === "string") setVersion(value);
      })
      .catch(() => {});
    return () => {
      live = false;
    };
  }, []);
  return version;
}
