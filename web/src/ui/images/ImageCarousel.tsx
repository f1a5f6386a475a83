import { Box, Flex, IconButton, Image, Text } from "@chakra-ui/react";
import { ChevronLeft, ChevronRight, X, ZoomIn, ZoomOut } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import SlickSlider from "react-slick";
import "slick-carousel/slick/slick.css";
import { t } from "../../app/i18n/t";
import { ActionButton } from "../buttons/ActionButton";
import type { ImageViewerProps } from "./ImageViewer";
import { applyZoom, wheelFactor, ZOOM_DEBOUNCE_MS, ZOOM_STEP } from "./zoom";

// react-slick is a CommonJS module: the production bundle hands over its exports object, whose
// `default` is the component.
const Slider = (SlickSlider as unknown as { default?: typeof SlickSlider }).default ?? SlickSlider;

/** The viewer's carousel with its top bar, counter, arrows and zoom. */
export default function ImageCarousel({ images, initialIndex = 0, onClose }: ImageViewerProps) {
  const slider = useRef<SlickSlider>(null);
  const [current, setCurrent] = useState(initialIndex);
  const [zoom, setZoom] = useState(1);
  const pending = useRef<number | undefined>(undefined);
  const several = images.length > 1;
  const image = images[current];

  const requestZoom = (factor: number) => {
    window.clearTimeout(pending.current);
    pending.current = window.setTimeout(() => setZoom((value) => applyZoom(value, factor)), ZOOM_DEBOUNCE_MS);
  };
  useEffect(() => () => window.clearTimeout(pending.current), []);

  return (
    <Flex direction="column" position="fixed" inset="0" zIndex={1500} bg="white" data-testid="image-viewer" data-zoom={zoom}>
      <Flex bg="rgba(33, 33, 33, 0.5)" color="white" px="6" py="4" align="center" gap="4" position="absolute" top="0" left="0" right="0" zIndex={2}>
        <Box flex="1" minW="0">
          <Text fontSize="2xl" fontWeight="bold" truncate data-testid="image-viewer-name">
            {image?.name || "Imagem"}
          </Text>
          {image?.legend ? <Text truncate>{image.legend}</Text> : null}
        </Box>
        <IconButton variant="ghost" color="white" aria-label="Close" onClick={onClose}>
          <X />
        </IconButton>
      </Flex>
      <Box flex="1" overflow="hidden" onWheel={(event) => requestZoom(wheelFactor(event.deltaY))}>
        <Slider
          ref={slider}
          dots={false}
          arrows={false}
          fade
          infinite
          autoplay={false}
          speed={500}
          slidesToShow={1}
          slidesToScroll={1}
          initialSlide={initialIndex}
          adaptiveHeight
          beforeChange={(_, next) => setCurrent(next)}
          afterChange={(reached) => {
            setCurrent(reached);
            setZoom(1);
          }}
        >
          {images.map((entry, index) => (
            <Box key={index} position="relative">
              <Image
                src={entry.photo ?? undefined}
                alt={entry.name ?? "Imagem"}
                w="full"
                objectFit="cover"
                loading="lazy"
                decoding="async"
                draggable={false}
                transform={`scale(${index === current ? zoom : 1})`}
                transition="transform 0.2s ease-out"
              />
              {several ? (
                <Text textAlign="center" color="gray.500" mt="2" data-testid="image-viewer-counter">
                  {index + 1}/{images.length}
                </Text>
              ) : null}
            </Box>
          ))}
        </Slider>
        {several ? (
          <>
            <IconButton position="absolute" left="4" top="50%" aria-label="Previous image" rounded="full" onClick={() => slider.current?.slickPrev()}>
              <ChevronLeft />
            </IconButton>
            <IconButton position="absolute" right="4" top="50%" aria-label="Next image" rounded="full" onClick={() => slider.current?.slickNext()}>
              <ChevronRight />
            </IconButton>
          </>
        ) : null}
      </Box>
      <Flex gap="6" p="6" borderTopWidth="1px" align="center">
        <ActionButton onClick={onClose}>{t("action:leave")}</ActionButton>
        <IconButton size="2xl" variant="outline" aria-label="Zoom in" onClick={() => requestZoom(ZOOM_STEP)}>
          <ZoomIn />
        </IconButton>
        <IconButton size="2xl" variant="outline" aria-label="Zoom out" onClick={() => requestZoom(1 / ZOOM_STEP)}>
          <ZoomOut />
        </IconButton>
      </Flex>
    </Flex>
  );
}
